#!/bin/sh
# End-to-end checks of the ads on the real binary and its simulated ad network: what a watched
# video pays on the end-of-level screen, an early close and no video at all, the consent of the
# first launch, and the interstitial's pacing under wall-clock moves.
# Usage: ads.sh VELMORA CASE
set -eu
velmora=$1
case=$2

. "$(dirname "$0")/harness.sh"

# Line N (from 1) of the output, one state line each.
line() { sed -n "$1p" "$work/out"; }
expect_line() { line "$1" | grep -qF -- "$2" || fail "state $1 lacks: $2"; }
expect_not_line() { if line "$1" | grep -qF -- "$2"; then fail "state $1 has: $2"; fi; }

# Level 1 with a single move: any two taps spend it and the moves run out.
cat >"$work/one_move.json" <<'EOF'
{"LevelConfigs": "[{\"ID\":1,\"MoveCount\":1}]"}
EOF
out_of_moves='boot\nframes 1\nplay\nframes 400\ntap 0\ntap 1\nframes 120\n'
lose='click EndLevel/ExtraMoveUI/Box/NoThanks\nclick EndLevel/FailureUI/Box/Continue\n'
# Both rounds of level 1 won from the developer panel.
win='boot\nframes 1\nplay\nframes 400\nclick Debug/Open\nclick Debug/Panel/RoundComplete\nframes 400\nclick Debug/Panel/RoundComplete\nframes 400\nclick Debug/Panel/Close\n'

# The request notes of the state lines, in order, one per line.
notes() { grep -o '"log":\[[^]]*\]' "$work/out" | sed 's/"log":\[//; s/\]$//'; }
# The interstitial outcomes logged, in order, are the ones on standard input.
expect_pacing() {
  cat >"$work/expected"
  notes | diff "$work/expected" - >&2 || fail "the pacing differs"
}
# State N says the wall clock is still before the next interstitial may show.
expect_held_back() {
  now=$(line "$1" | sed 's/.*"wallClock":"\([^"]*\)".*/\1/')
  next=$(line "$1" | sed 's/.*"nextInterstitialAt":"\([^"]*\)".*/\1/')
  [ "$(printf '%s\n%s\n' "$now" "$next" | sort | head -n 1)" = "$now" ] && [ "$now" != "$next" ] ||
    fail "state $1: the next interstitial ($next) is not after the clock ($now)"
}

case $case in
  watched_video_pays_extra_moves)
    run "${out_of_moves}state\nad watched\nclick EndLevel/ExtraMoveUI/Box/MovesForVideo\nstate\nwait 6\nstate\n" \
      --remote "$work/one_move.json"
    expect_line 1 '"moves":0'
    expect_line 2 '"ads":{"focus":true,'
    expect_line 2 '"timeScale":0.0'
    expect_line 3 '"screens":["InGame"]'
    expect_line 3 '"moves":5'
    expect_line 3 '"ads":{"focus":false,"restorePending":false,"rewarded":"idle"'
    expect_line 3 '"timeScale":1.0'
    ;;
  watched_video_pays_a_life)
    # A first loss given up costs a life; the second, paid with a video, costs none and adds one.
    run "${out_of_moves}${lose}click EndLevel/ExtraHealthUI/Box/GiveUp\nframes 60\nstate\nplay\nframes 400\ntap 0\ntap 1\nframes 120\n${lose}click EndLevel/ExtraHealthUI/Box/LifeForVideo\nwait 6\nstate\n" \
      --remote "$work/one_move.json"
    expect_line 1 '"HeartCount":4'
    expect_line 2 '"screens":["Stage"]'
    expect_line 2 '"HeartCount":5'
    ;;
  watched_video_doubles_the_gold)
    run "${win}state\nclick EndLevel/SuccessUI/Box/DoubleReward\nwait 6\nstate\n" --developer
    expect_line 1 '"EndLevel/SuccessUI/Box/Gold":"50"'
    expect_line 1 '"GoldAmount":50'
    expect_line 2 '"screens":["Stage"]'
    expect_line 2 '"GoldAmount":100'
    ;;
  early_close_pays_nothing)
    run "${out_of_moves}ad early\nclick EndLevel/ExtraMoveUI/Box/MovesForVideo\nwait 6\nstate\n" --remote "$work/one_move.json"
    expect_line 1 '"screens":["EndLevel"]'
    expect_line 1 '"EndLevel/ExtraMoveUI/Box/MovesForVideo":true'
    expect_line 1 '"moves":0'
    expect_line 1 '"ads":{"focus":false,"restorePending":false,"rewarded":"idle"'
    expect_line 1 '"name":"ad_rejected"'
    ;;
  no_video_fails_at_once)
    run "${out_of_moves}state\nad unavailable\nclick EndLevel/ExtraMoveUI/Box/MovesForVideo\nstate\n" --remote "$work/one_move.json"
    expect_line 2 '"screens":["EndLevel"]'
    expect_line 2 '"EndLevel/ExtraMoveUI/Box/MovesForVideo":true'
    expect_line 2 '"ads":{"focus":false,"restorePending":false,"rewarded":"idle"'
    expect_line 2 '"timeScale":1.0'
    expect_line 2 '"name":"ad_failed"'
    expect_not_line 2 '"name":"ad_shown"'
    ;;
  consent_first_launch_only)
    run 'boot\nframes 1\nstate\n'
    expect_line 1 '"consent":1,'
    grep -qF '"personalized_ads": 1' "$prefs" || fail "the first launch did not store the consent"
    # The player's stored choice stands: a later launch does not decide again.
    sed -i 's/"personalized_ads": 1/"personalized_ads": 0/' "$prefs"
    run 'boot\nframes 1\nstate\n'
    expect_line 1 '"consent":0,'
    grep -qF '"personalized_ads": 0' "$prefs" || fail "a later launch changed the stored consent"
    ;;
  interstitial_pacing)
    # The default pacing: a first minute with none, then one a minute or one in three requests,
    # never two within 30 s.
    run 'boot\nframes 1\ninterstitial\nstate\nclock +45\ninterstitial\nstate\nclock +20\ninterstitial\nstate\nwait 7\nstate\ninterstitial\nstate\ninterstitial\nstate\ninterstitial\nstate\nclock +31\ninterstitial\nstate\nwait 7\nstate\n'
    expect_pacing <<'EOF'
"interstitial: not shown (first block)"
"interstitial: not shown (first block)"
"interstitial: shown"
"interstitial: completed"
"interstitial: not shown (spacing)"
"interstitial: not shown (spacing)"
"interstitial: not shown (back to back)"
"interstitial: shown"
"interstitial: completed"
EOF
    for n in 1 2 5 6 7; do expect_held_back "$n"; done
    expect_line 3 '"interstitial":"showing","nextInterstitialAt":null'
    expect_line 4 '"ads":{"focus":false,"restorePending":false'
    expect_line 4 '"timeScale":1.0'
    ;;
  interstitial_clock_set_back)
    # A clock set back ten minutes after an ad, to before the game started, counts as no time
    # passed: the first block holds again, and once it is over and the count of requests is met,
    # none shows until the clock is more than 30 s past that ad again.
    run 'boot\nframes 1\nclock +65\ninterstitial\nstate\nwait 7\nstate\nclock -600\ninterstitial\nstate\ninterstitial\nstate\ninterstitial\nstate\nclock +300\ninterstitial\nstate\nclock +320\ninterstitial\nstate\nclock +20\ninterstitial\nstate\n'
    expect_pacing <<'EOF'
"interstitial: shown"
"interstitial: completed"
"interstitial: not shown (first block)"
"interstitial: not shown (first block)"
"interstitial: not shown (first block)"
"interstitial: not shown (first block)"
"interstitial: not shown (back to back)"
"interstitial: shown"
EOF
    for n in 3 4 5 6 7; do expect_held_back "$n"; done
    ;;
  *)
    fail "no such case"
    ;;
esac
