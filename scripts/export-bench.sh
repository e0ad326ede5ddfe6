#!/usr/bin/env bash
# Times `cantorel --export` as a whole process, from start to both files
# written, and `cantorel --book` from start to the songbook written: the
# example song alone, a song of 64 lines (which must be fitted to the page),
# and 100 songs in one call; then `--export` of a 10 MB song (the example's
# verses repeated), of a line of a million "[" before one "]", and of a song
# whose one lyric line, and of one whose title, is 20 MB long, and of a line
# of 3 million carriage returns (characters without width). Prints the
# median wall time of several runs, the peak memory (maximum resident set) and
# the songbooks' sizes.
set -euo pipefail
cd "$(dirname "$0")/.."
cantorel="$PWD/build/bin/cantorel"
[ -x "$cantorel" ] || { echo "Build first: bash scripts/run.sh or cmake --build build" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"   # a library of its own, created by the first run
mkdir -p "$HOME" "$work/songs"
cp examples/lantern-road.cho "$work/song.cho"
for _ in 1 2 3; do cat examples/lantern-road.cho; done | head -n 64 > "$work/song64.cho"
for i in $(seq -w 1 100); do cp examples/lantern-road.cho "$work/songs/song$i.cho"; done
awk 'NR <= 3 { print; next } { verse[++n] = $0 }
     END { while (size < 10000000) for (i = 1; i <= n; i++) { print verse[i]; size += length(verse[i]) + 1 } }' \
  examples/lantern-road.cho >"$work/big.cho"
{ head -c 1000000 /dev/zero | tr '\0' '['; echo ']'; } >"$work/brackets.cho"
# twenty_mb PREFIX: PREFIX, then 20 MB of words on the same line.
twenty_mb() {
  printf '%s' "$1"; head -c 20000000 < <(yes 'abc def') | tr '\n' ' '; echo '}'
}
{ twenty_mb '[Am]la '; } >"$work/longline.cho"
{ twenty_mb '{title: '; echo '[Am]la'; } >"$work/longtitle.cho"
{ printf '[Am]la'; head -c 3000000 /dev/zero | tr '\0' '\r'; echo 'x'; } >"$work/returns.cho"
"$cantorel" --export "$work/song.cho" >/dev/null 2>&1 # warm the caches

# median_ms RUNS command...: the median wall time in milliseconds.
median_ms() {
  local runs=$1; shift
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}

# peak_mb command...: the maximum resident set size in MB.
peak_mb() {
  /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.1f", $1 / 1024 }'
}

echo "one song:  $(median_ms 21 "$cantorel" --export "$work/song.cho") ms," \
     "peak $(peak_mb "$cantorel" --export "$work/song.cho") MB"
echo "64 lines:  $(median_ms 21 "$cantorel" --export "$work/song64.cho") ms," \
     "peak $(peak_mb "$cantorel" --export "$work/song64.cho") MB"
echo "100 songs: $(median_ms 5 "$cantorel" --export "$work"/songs/*.cho) ms," \
     "peak $(peak_mb "$cantorel" --export "$work"/songs/*.cho) MB"

# kb FILE: the file's size in KB.
kb() {
  awk '{ printf "%.1f", $1 / 1024 }' <<<"$(stat -c %s "$1")"
}

echo "book, one song:  $(median_ms 21 "$cantorel" --book "$work/song-book.pdf" "$work/song.cho") ms," \
     "peak $(peak_mb "$cantorel" --book "$work/song-book.pdf" "$work/song.cho") MB," \
     "file $(kb "$work/song-book.pdf") KB"
echo "book, 100 songs: $(median_ms 5 "$cantorel" --book "$work/book.pdf" "$work"/songs/*.cho) ms," \
     "peak $(peak_mb "$cantorel" --book "$work/book.pdf" "$work"/songs/*.cho) MB," \
     "file $(kb "$work/book.pdf") KB"
echo "10 MB song: $(median_ms 3 "$cantorel" --export "$work/big.cho") ms," \
     "peak $(peak_mb "$cantorel" --export "$work/big.cho") MB"
echo "million brackets: $(median_ms 3 "$cantorel" --export "$work/brackets.cho") ms," \
     "peak $(peak_mb "$cantorel" --export "$work/brackets.cho") MB"
echo "20 MB lyric line: $(median_ms 3 "$cantorel" --export "$work/longline.cho") ms," \
     "peak $(peak_mb "$cantorel" --export "$work/longline.cho") MB"
echo "20 MB title: $(median_ms 3 "$cantorel" --export "$work/longtitle.cho") ms," \
     "peak $(peak_mb "$cantorel" --export "$work/longtitle.cho") MB"
echo "3 million CRs: $(median_ms 3 "$cantorel" --export "$work/returns.cho") ms," \
     "peak $(peak_mb "$cantorel" --export "$work/returns.cho") MB"
