#!/bin/sh
# End-to-end checks of the settings screen on the real binary: what reaches the preferences file,
# the colour cycle, what a restart keeps, and the home button in a level.
# Usage: settings.sh VELMORA CASE
set -eu
velmora=$1
case=$2

. "$(dirname "$0")/harness.sh"

open='boot\nframes 1\nclick Stage/SettingsButton\n'
music='click Settings/Box/MusicSwitch\n'

case $case in
  music_off_confirm)
    run 'boot\nframes 1\n'
    run_and_kill "$open$music"'click Settings/Box/Confirm\nstate\n'
    expect "$prefs" '"music": 0'
    expect "$work/out" '"settings":{"music":false,'
    ;;
  music_off_on_confirm)
    run 'boot\nframes 1\n'
    run_and_kill "$open$music$music"'click Settings/Box/Confirm\nstate\n'
    expect "$prefs" '"music": 1'
    expect "$work/out" '"settings":{"music":true,'
    ;;
  close_without_confirm)
    run 'boot\nframes 1\n'
    cp "$prefs" "$work/before"
    run_and_kill "$open$music"'click Settings/Box/Close\nstate\n'
    expect "$work/out" '"screens":["Stage"]'
    expect "$work/out" '"settings":{"music":false,'
    cmp -s "$prefs" "$work/before" || fail "the preferences file changed without confirm"
    ;;
  nine_colour_presses)
    presses=''
    for k in 1 2 3 4 5 6 7 8 9; do presses="$presses"'click Settings/Box/Color\n'; done
    run "$open"'click Settings/Box/Color\nstate\n'"$presses"'state\n'
    head -n 1 "$work/out" | grep -qF '"Settings/Box/Color/Label":"Protanopia"' || fail "one press is not Protanopia"
    tail -n 1 "$work/out" | grep -qF '"Settings/Box/Color/Label":"Protanopia"' || fail "nine more are not back"
    rm -rf "$data"  # the first run's quit stored its mode
    run "$open$presses"'state\n'
    expect "$work/out" '"Settings/Box/Color/Label":"Default"'
    expect "$work/out" '"colorblind":0,'
    ;;
  restart_keeps_colour_and_language)
    run "$open"'click Settings/Box/Color\nclick Settings/Box/Color\nclick Settings/Box/Color\nclick Settings/Box/Language\nclick Settings/Box/Confirm\n'
    run 'boot\nframes 1\nstate\n'
    expect "$work/out" '"settings":{"music":true,"sound":true,"vibration":true,"colorblind":3,"language":"tr"}'
    expect "$work/out" '"filter":{"profile":"CVD_3_Deuteranopia"'
    expect "$work/out" '"Stage/PlayButton/Label":"OYNA"'
    ;;
  home_button_in_a_level)
    run 'boot\nframes 1\nplay\nframes 400\nclick InGame/SettingsButton\nstate\nclick Settings/Box/Home\nframes 300\nstate\n'
    head -n 1 "$work/out" | grep -qF '"Settings/Box/Home/Label":"MAIN MENU"' || fail "no home button in the level"
    tail -n 1 "$work/out" | grep -qF '"screens":["Stage"]' || fail "not on the stage screen"
    tail -n 1 "$work/out" | grep -qF '"HeartCount":4' || fail "the level did not cost a life"
    run 'boot\nframes 1\nclick Stage/SettingsButton\nstate\n'
    if grep -qF 'Settings/Box/Home' "$work/out"; then fail "a home button outside a level"; fi
    ;;
  *)
    fail "no such case"
    ;;
esac
