# What the end-to-end scripts share, sourced by each once it has set $velmora and $case: a work
# folder removed on exit holding the data folder, a failure that shows what the game printed,
# checks on files, and two ways to run a script on the game.

# --data-dir only counts while the environment names no data folder.
unset VELMORA_DATA_DIR
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
prefs=$data/preferences.json

fail() {
  echo "FAIL ($case): $*" >&2
  for f in "$work/out" "$work/err" "$prefs"; do
    [ -f "$f" ] && { echo "--- $f" >&2; grep -v 'Waiting RemoteConfig' "$f" >&2; }
  done
  exit 1
}
expect() { grep -qF -- "$2" "$1" || fail "$1 lacks: $2"; }
expect_not() { if grep -qF -- "$2" "$1"; then fail "$1 has: $2"; fi; }

# A whole run of the script $1, then the end of input (the quit path), with any further options
# for velmora.
run() {
  script=$1
  shift
  printf "$script" | "$velmora" --headless --script - --seed 1 --data-dir "$data" "$@" >"$work/out" 2>"$work/err" ||
    fail "velmora failed"
}

# A run that never quits: the process is killed once the script's state line is out, so only
# what the game itself saved is on disk.
run_and_kill() {
  rm -f "$work/in" "$work/out"
  mkfifo "$work/in"
  "$velmora" --headless --script - --seed 1 --data-dir "$data" <"$work/in" >"$work/out" 2>"$work/err" &
  pid=$!
  exec 3>"$work/in"
  printf "$1" >&3
  tries=0
  until grep -q '"frame"' "$work/out" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || { kill -9 "$pid"; fail "no state line"; }
    sleep 0.05
  done
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  exec 3>&-
}
