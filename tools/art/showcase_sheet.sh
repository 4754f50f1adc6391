#!/usr/bin/env bash
# Plays every showcase level headless with the bot for a while and lays the
# last frames out on one sheet, at the windowed size (405 x 720):
#   tools/art/showcase_sheet.sh PATIENCE_BINARY OUT.png [FRAMES]
set -euo pipefail
program=$1
out=$2
frames=${3:-480}
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
levels="$here/../../assets/levels/showcase"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$shots/data"
for file in "$levels"/*.json; do
  name=$(basename "$file" .json)
  extra=()
  [[ $name == balloons ]] && extra=(--balloons)
  "$program" --headless --window 405x720 --seed 3 --level-file "$file" --autoplay --frames "$frames" \
    "${extra[@]}" --screenshot "$shots/$name.png" >/dev/null 2>&1
done
"$here/contact_sheet.sh" "$shots" "$out" 1 '*'
