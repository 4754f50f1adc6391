#!/usr/bin/env bash
# Lays rasterised sprites out on one labelled sheet, for reviewing the art:
#   tools/art/contact_sheet.sh SPRITES_DIR OUT.png [SCALE] [NAME_PATTERN...]
# SCALE (default 0.5) applies to the 2x pixels; patterns are globs relative to
# SPRITES_DIR without ".png" (default: every sprite).
set -euo pipefail
dir=$1
out=$2
scale=${3:-0.5}
shift $(( $# < 3 ? $# : 3 ))
patterns=("$@")
[ ${#patterns[@]} -eq 0 ] && patterns=("**/*")

shopt -s globstar nullglob
cd "$dir"
files=()
for pattern in "${patterns[@]}"; do
  for f in $pattern.png; do files+=("$f"); done
done
mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -V)
[ ${#files[@]} -gt 0 ] || { echo "contact_sheet: no sprites match" >&2; exit 1; }

sheet_width=1400
pad=14
label=16
x=$pad y=$pad row=0 body=""
for f in "${files[@]}"; do
  read -r w h < <(od -An -tu1 -j16 -N8 "$f" | awk '{print ($1*2^24+$2*2^16+$3*2^8+$4), ($5*2^24+$6*2^16+$7*2^8+$8)}')
  sw=$(awk -v a="$w" -v s="$scale" 'BEGIN{printf "%d", a*s}')
  sh=$(awk -v a="$h" -v s="$scale" 'BEGIN{printf "%d", a*s}')
  cell=$(( sw > 110 ? sw : 110 ))
  if (( x + cell > sheet_width - pad )); then
    x=$pad; y=$(( y + row + label + pad )); row=0
  fi
  body+="<image x=\"$x\" y=\"$y\" width=\"$sw\" height=\"$sh\" xlink:href=\"$f\"/>"
  body+="<text x=\"$x\" y=\"$(( y + sh + 12 ))\" font-family=\"DejaVu Sans\" font-size=\"11\">${f%.png}</text>"
  x=$(( x + cell + pad ))
  (( sh > row )) && row=$sh
done
height=$(( y + row + label + pad ))
sheet=$(mktemp --tmpdir="$PWD" .sheet.XXXXXX.svg)
trap 'rm -f "$sheet"' EXIT
{
  echo "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"$sheet_width\" height=\"$height\">"
  echo "<rect width=\"100%\" height=\"100%\" fill=\"#7E9C86\"/>$body</svg>"
} > "$sheet"
cd - >/dev/null
rsvg-convert --output "$out" "$dir/$(basename "$sheet")"
