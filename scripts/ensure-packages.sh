# Installs the Debian packages named as arguments that are not installed yet.
# Sourced by the start and test scripts; needs root when something is missing.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# What building the viewer needs.
BUILD_PACKAGES=(g++ cmake make libx11-dev libx11-xcb-dev libxcb-shm0-dev libxext-dev libxrandr-dev libjpeg62-turbo-dev)
# What the tests need on top: the unit-test framework, an X server to run the
# window in, a window manager, synthetic input, the benchmark library (the
# benchmarks are built with the tests) and the static checkers.
TEST_PACKAGES=(googletest libgtest-dev xvfb xauth openbox libxtst-dev libbenchmark-dev clang-format clang-tidy cppcheck)
