#!/usr/bin/env bash
# Builds the Debian package of both programs, build/cantorel_<version>_<arch>.deb,
# with CPack from a release build of its own (build/package), then unpacks it
# and checks the installed tree as the test suite checks `cmake --install`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: cannot build a Debian package" >&2; exit 1; }
done

build=build/package
# Packing needs only the two programs, not the tests and benchmarks.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCANTOREL_BENCHMARKS=OFF \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target cantorel plectrel
(cd "$build" && cpack -G DEB >/dev/null)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="cantorel_${version}_$(dpkg --print-architecture).deb"
mv "$build/$deb" "build/$deb"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "build/$deb" "$unpacked"
bash tests/check_install_tree.sh "$unpacked/usr" "$version"
dpkg-deb -f "build/$deb" Package Version Architecture Depends
echo "build/$deb"
