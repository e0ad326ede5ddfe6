#!/usr/bin/env bash
# Checks an installed tree (the prefix of `cmake --install`, or usr/ of the
# unpacked Debian package): usage: check_install_tree.sh ROOT VERSION
# - exactly the expected files, in the FHS places;
# - the manual pages render without a single groff warning;
# - the desktop entries and the AppStream metadata validate;
# - the installed cantorel prints VERSION and exports the example song.
# A check whose tool is not installed is skipped with a message.
set -euo pipefail
root=$(cd "$1" && pwd)
version=$2
examples="$(cd "$(dirname "$0")/../examples" && pwd)"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
skip() { echo "skipped: $*"; }

expected="bin/cantorel
bin/plectrel
share/applications/cantorel.desktop
share/applications/plectrel.desktop
share/doc/cantorel/cantorel.html
share/icons/hicolor/scalable/apps/cantorel.svg
share/man/man1/cantorel.1.gz
share/man/man1/plectrel.1.gz
share/metainfo/org.cantorel.Cantorel.metainfo.xml"
actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  fail "installed files differ from the layout:"
  diff <(echo "$expected") <(echo "$actual") >&2 || true
fi

if command -v groff >/dev/null; then
  for page in "$root"/share/man/man1/*.1.gz; do
    warnings=$(zcat "$page" | LC_ALL=C.UTF-8 groff -ww -man -Tutf8 -z 2>&1)
    [ -z "$warnings" ] || fail "$(basename "$page") renders with warnings: $warnings"
  done
else
  skip "groff is not installed: the manual pages were not rendered"
fi

if command -v desktop-file-validate >/dev/null; then
  for entry in "$root"/share/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "$(basename "$entry") does not validate"
  done
else
  skip "desktop-file-validate is not installed (package desktop-file-utils)"
fi

if command -v appstreamcli >/dev/null; then
  # The tree check also ties the metadata to its desktop entry.
  if ! report=$(appstreamcli validate-tree --no-net "$root" 2>&1); then
    echo "$report" >&2
    fail "the AppStream metadata does not validate"
  fi
else
  skip "appstreamcli is not installed (package appstream)"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
shown=$("$root/bin/cantorel" --version 2>/dev/null) || fail "cantorel --version failed"
[ "$shown" = "cantorel $version" ] || fail "cantorel --version printed '$shown', not 'cantorel $version'"

cp "$examples/lantern-road.cho" "$work/song.cho"
if written=$("$root/bin/cantorel" --export "$work/song.cho" 2>"$work/errors"); then
  [ "$written" = "$work/song.bmp"$'\n'"$work/song.pdf" ] || fail "cantorel --export printed: $written"
  [ "$(head -c 2 "$work/song.bmp")" = "BM" ] || fail "the exported BMP is not a bitmap"
  [ "$(head -c 5 "$work/song.pdf")" = "%PDF-" ] || fail "the exported PDF is not a PDF"
else
  fail "cantorel --export failed: $(cat "$work/errors")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the installed tree in $root is complete and works"
