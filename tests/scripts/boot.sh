#!/bin/sh
# End-to-end checks of the boot on the real binary: the wait for the remote values, its time-out,
# the values that come late, the loading screen, and the app-open event once a run.
# Usage: boot.sh VELMORA CONTENT_FOLDER CASE
set -eu
velmora=$1
content=$2
case=$3

. "$(dirname "$0")/harness.sh"

# The state line number $2 of the output (1-based).
state() { grep '^{"frame"' "$work/out" | sed -n "$1p"; }

case $case in
  late_values)
    # 12 s of latency: the boot holds scene 0 until the 10 s time-out, then the game comes with the
    # defaults; the values land 2 s later and reach the next level start.
    run 'frames 590\nstate\nboot\nstate\nwait 3\nstate\nframes 1\nplay\nframes 2\nstate\n' \
      --remote "$content/remote/overrides.json" --remote-latency 12
    state 1 | grep -qF '"scene":0' || fail "left the boot scene before the time-out: $(state 1)"
    state 2 | grep -qE '"gameTime":10\.0[0-9]*,' || fail "the time-out is not at 10 s: $(state 2)"
    state 2 | grep -qF '"remote":{"complete":true,"LevelConfigs":0' || fail "not complete with the defaults"
    expect "$work/err" '[error] TimeOut!! => Remote Fetch'
    state 3 | grep -qF '"LevelConfigs":1' || fail "the late values were not applied: $(state 3)"
    state 4 | grep -qF '"moves":7' || fail "the level did not take the remote moves: $(state 4)"
    ;;
  remote_moves)
    run 'boot\nframes 1\nplay\nframes 2\nstate\n' --remote "$content/remote/overrides.json"
    expect "$work/out" '"moves":7'
    expect_not "$work/err" '[error]'
    # The data folder's own file, when no other is named.
    mkdir -p "$data"
    cp "$content/remote/overrides.json" "$data/remote_config.json"
    run 'boot\nframes 1\nplay\nframes 2\nstate\n'
    expect "$work/out" '"moves":7'
    ;;
  broken_values)
    # Bad remote texts cost their own keys only, with a warning each; the boot goes on.
    run 'boot\nstate\n' --remote "$content/remote/broken.json"
    expect "$work/err" '[warning] Remote GetValue failed for AdDensity'
    expect "$work/out" '"remote":{"complete":true,"LevelConfigs":null,"AdDensity":{"minutes":1,"count":3,"firstBlockMinutes":1},"LatestVersion":25}'
    ;;
  failed_fetch)
    for how in faulted cancelled never; do
      run 'boot\nstate\n' --remote-fail "$how"
      expect "$work/out" '"scene":1'
    done
    run 'boot\nstate\n' --remote "$work/missing.json"
    expect "$work/err" 'FAIL => Remote Manager...'
    expect "$work/err" 'cannot read the remote configuration file'
    expect "$work/out" '"scene":1'
    ;;
  loading_screen)
    run 'frames 50\nstate\nframes 15\nstate\nboot\nstate\n' --loader loading
    state 1 | grep -qF '"boot":{"loadingText":"%' || fail "no loading text: $(state 1)"
    state 2 | grep -qE '"boot":\{"loadingText":"%[1-9][0-9]?","progress":0\.[0-9]+' || fail "no progress: $(state 2)"
    state 3 | grep -qF '"scene":1' || fail "the game did not load: $(state 3)"
    ;;
  app_open_once)
    run 'boot\nframes 120\n'
    run 'boot\nframes 120\n'
    [ "$(grep -c '"name":"app_open"' "$data/analytics/product.jsonl")" -eq 2 ] || fail "app-open is not once a run"
    [ "$(grep -c '"kind":"session_start"' "$data/analytics/game.jsonl")" -eq 2 ] || fail "no session start a run"
    ;;
  *) fail "unknown case" ;;
esac
