# Sourced by the scripts: where the project and its build tree are.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(realpath -m "${BUILD:-$root/build}")
export BUILD

die() {
  echo "tandrel: $*" >&2
  exit 1
}
