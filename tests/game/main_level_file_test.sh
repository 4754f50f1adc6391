#!/bin/sh
# The program with --level-file: a valid level file plays to the bot's one
# JSON line; a bad one stops it with the parser's error naming the file and
# exit status 2.
set -u
program=$1
levels=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

out=$("$program" --headless --level-file "$levels/ice.json" --autoplay --seed 3 2>/dev/null) || {
  echo "a valid level file failed: $out"; exit 1; }
echo "$out" | grep -q '^{"level":47,"won":' || { echo "no summary line: $out"; exit 1; }

bad="$data/bad.json"
echo '{"level": 3' > "$bad"
err=$("$program" --headless --level-file "$bad" --autoplay 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || { echo "a bad level file exited with $status"; exit 1; }
echo "$err" | grep -qF "$bad: not valid JSON" || { echo "unexpected error: $err"; exit 1; }
echo "ok"
