# shellcheck shell=bash
# Whether the caller may build into the folders named as arguments, in this
# tree. Sourced by the start, test and benchmark scripts, which call it once
# they have their packages. Ends the calling script with status 1, having
# built nothing, when
#   - root runs it in a tree that another user owns: a build would leave
#     files there that the owner could not change or remove;
#   - a build folder, or the tree where one is still to be made, cannot be
#     written (a folder that an earlier run as root left, say).
check_build_folders() {
  local tree_owner folder
  tree_owner=$(stat -c %u .)
  if [ "$(id -u)" -eq 0 ] && [ "$tree_owner" -ne 0 ]; then
    tree_owner=$(id -nu "$tree_owner" 2>/dev/null || echo "the user with id $tree_owner")
    echo "$0: the packages are in place; this tree belongs to $tree_owner: run 'bash $0' again as $tree_owner, not as root" >&2
    exit 1
  fi
  for folder in "$@"; do
    if [ -e "$folder" ] && [ ! -w "$folder" ]; then
      echo "$0: cannot write $PWD/$folder, which belongs to $(stat -c %U "$folder"): remove it as that user, then run 'bash $0' again" >&2
      exit 1
    fi
    if [ ! -e "$folder" ] && [ ! -w . ]; then
      echo "$0: cannot make $folder in $PWD: run 'bash $0' in a copy of the tree that is yours" >&2
      exit 1
    fi
  done
}
