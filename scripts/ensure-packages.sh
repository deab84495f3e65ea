# shellcheck shell=bash disable=SC2034 # the lists below are read by the scripts that source this file
# Installs the Debian packages named as arguments that are not installed yet.
# Sourced by the start, test and benchmark scripts. Root installs them at
# once; anyone else through sudo where there is one. Where neither can, it
# names the missing packages and the command that installs them, and ends
# the calling script with status 1.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -eq 0 ]; then
    echo "installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    return 0
  fi
  if command -v sudo >/dev/null; then
    echo "installing through sudo: ${missing[*]}"
    if sudo apt-get update -qq && sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
      return 0
    fi
  fi
  echo "$0: missing Debian packages: ${missing[*]}" >&2
  echo "Install them as root with this command, then run 'bash $0' again:" >&2
  echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'" >&2
  exit 1
}

# What building the viewer needs.
BUILD_PACKAGES=(g++ cmake make libx11-dev libx11-xcb-dev libxcb-shm0-dev libxext-dev libxrandr-dev libjpeg62-turbo-dev)
# What starting the real program in an Xvfb of its own and driving it through
# XTest needs: the end-to-end tests and every benchmark build (the soak is one
# of the benchmarks' programs) look for them when they are configured.
HARNESS_PACKAGES=(xvfb libxtst-dev)
# What the benchmarks need on top.
BENCH_PACKAGES=(libbenchmark-dev)
# What the tests need on top: the unit-test framework, a window manager and
# the static checks (the formatter, clang-tidy with run-clang-tidy, cppcheck,
# and git, which lists the files that the formatter checks).
TEST_PACKAGES=(googletest libgtest-dev openbox clang-format clang-tidy cppcheck git)
