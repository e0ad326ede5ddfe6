#!/usr/bin/env bash
# Installs the build with `cmake --install` into a fresh PREFIX and checks the
# installed tree. Usage: install_tree_test.sh CMAKE BUILD_DIR PREFIX VERSION
set -euo pipefail
cmake=$1 build=$2 prefix=$3 version=$4
rm -rf "$prefix"
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
bash "$(dirname "$0")/check_install_tree.sh" "$prefix" "$version"
