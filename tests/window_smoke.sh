#!/usr/bin/env bash
# Starts the game in a real window on $DISPLAY and clicks through to the full reset. The save
# proves that the clicks arrived: the coins put there beforehand are gone.
# Usage: window_smoke.sh BUILD_FOLDER
set -euo pipefail

build=$1
buttons=(mulai pengaturan reset ResetGame)
no_server=(--server 127.0.0.1:1)
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
  echo "window smoke test: $*" >&2
  exit 1
}

# The driver walks the same way first, to learn where each button is.
places() {
  {
    echo '["load", "Lobby"]'
    for button in "${buttons[@]}"; do
      printf '["step", 1]\n["objects", "%s"]\n["tap", "%s"]\n' "$button" "$button"
    done
  } | "$build/drive" "${no_server[@]}" 2>/dev/null |
    jq -r '.objects[0].screen // empty | map(round) | join(" ")'
}

saved() {
  sqlite3 -readonly -cmd '.timeout 2000' "$data/preferences.db" \
    "SELECT count(*) FROM preferences WHERE key = '$1'"
}

# await_key KEY COUNT COMPLAINT
await_key() {
  for _ in {1..300}; do
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
    [[ $(saved "$1") == "$2" ]] && return
    sleep 0.1
  done
  fail "$3"
}

mapfile -t points < <(places)
((${#points[@]} == ${#buttons[@]})) || fail "the driver does not find all of: ${buttons[*]}"
printf '["pref", "jumlahCoin", 77]\n["save"]\n' |
  "$build/drive" --data "$data" "${no_server[@]}" >/dev/null

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/game" --data "$data" "${no_server[@]}" &
game=$!
await_key AwalanBangetInstallGame 1 "the lobby did not open"
window=$(xdotool search --onlyvisible --name 'Arena Boran') || fail "there is no window"
[[ $(saved jumlahCoin) == 1 ]] || fail "the coins were gone before any click"

for point in "${points[@]}"; do
  sleep 1
  xdotool mousemove --window "$window" $point sleep 0.2 click 1
done
await_key jumlahCoin 0 "the clicks did not reset the game"

kill "$game"
timeout 10 tail --pid="$game" -s 0.1 -f /dev/null || fail "the game does not quit"
wait "$game" || fail "the game quit with status $?"
game=
echo "The window opened, took ${#buttons[@]} clicks and quit."
