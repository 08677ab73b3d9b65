#!/bin/sh
# End-to-end checks of the save file and the preferences, on the real binary.
# Usage: player_data.sh VELMORA FIXTURE_FOLDER CASE [FIXTURE]
set -eu
velmora=$1
fixtures=$2
case=$3
fixture=${4:-}

. "$(dirname "$0")/harness.sh"
save=$data/gData/velmora.qz

# Every file in the data folder with its inode, size, modification time and content.
snapshot() {
  find "$data" -printf '%p %y %i %s %T@\n' | sort
  find "$data" -type f -exec md5sum {} + | sort
}

install_save() {
  mkdir -p "$data/gData"
  cp "$fixtures/$1" "$save"
}
install_prefs() {
  mkdir -p "$data"
  printf '%s\n' "$1" >"$prefs"
}

stage() { printf '{"InstantLevelNumber":%s,"KissCountOnStage":%s,"Finished":%s,"Locked":%s}' "$@"; }
open=$(stage 0 0 false false)
locked=$(stage 0 0 false true)
# A new player's save once the start-up has begun the lives' period (at the time of the run).
defaults='"save":{"Version":25,"CurrentStage":0,"StageData":['"$open,$locked,$locked"'],"shuffleCount":0,"cupidArrowCount":0,"sealCount":0,"HeartCount":5,"GoldAmount":0,"NextHeartTimeInfo":"'
# The settings' defaults a first launch writes.
first_launch_prefs='"prefs":{"colorblind":0,"music":1,"newDataManager":1,"personalized_ads":1,"sound":1,"vibration":1}'

case $case in
  fresh_install)
    run 'boot\nframes 2\nstate\n'
    expect "$work/out" '"scene":1'
    expect "$work/err" 'created'
    [ -f "$save" ] || fail "no save file"
    expect "$prefs" '"newDataManager": 1'
    # The next launch loads what the first one left: five lives, the build's version, and the
    # period start the lives manager stamped.
    run 'boot\nstate\n'
    expect "$work/err" 'already have'
    expect "$work/out" "$defaults"
    # The first launch also wrote the settings' defaults.
    expect "$work/out" "$first_launch_prefs"
    ;;
  loads)
    install_save "$fixture"
    install_prefs '{"newDataManager": 1, "music": 1}'
    run 'boot\nstate\n'
    case $fixture in
      fresh-3-stages.qz) expect "$work/out" "$defaults" ;;
      played-5-stages.qz)
        # The three lives of March 2025 have long since refilled to five.
        expect "$work/out" '"save":{"Version":25,"CurrentStage":1,"StageData":['"$(stage 3 120 true false),$(stage 1 40 false false),$locked,$locked,$locked"'],"shuffleCount":2,"cupidArrowCount":1,"sealCount":3,"HeartCount":5,"GoldAmount":1234,"NextHeartTimeInfo":"'
        ;;
      *) fail "no expected values for $fixture" ;;
    esac
    # No first launch: the start-up adds the consent and the colour mode, and the rest stays.
    expect "$work/out" '"prefs":{"colorblind":0,"music":1,"newDataManager":1,"personalized_ads":1}'
    expect_not "$work/err" 'reconciled'
    ;;
  replaced)
    install_save "$fixture"
    install_prefs '{"newDataManager": 1, "music": 1, "language": "tr"}'
    run 'boot\nstate\n'
    expect "$work/out" "$defaults"
    # The preferences went with the save: the start-up writes a first launch's.
    expect "$work/out" "$first_launch_prefs"
    expect_not "$prefs" '"language"'
    # What was discarded is kept beside the new save, unless it held nothing.
    if [ -s "$fixtures/$fixture" ]; then
      cmp -s "$save.bad" "$fixtures/$fixture" || fail "the discarded save is not kept as velmora.qz.bad"
      expect "$work/err" "the discarded save is kept as $save.bad"
    else
      [ ! -e "$save.bad" ] || fail "an empty save was kept"
    fi
    ;;
  deleted_preferences)
    # A player who deletes the preferences to reset the settings finds the progress discarded,
    # as the marker's rule says, and kept as velmora.qz.bad.
    install_save played-5-stages.qz
    run 'boot\nframes 2\nstate\n'
    expect "$work/out" '"shuffleCount":0,"cupidArrowCount":0,"sealCount":0,"HeartCount":5,"GoldAmount":0'
    cmp -s "$save.bad" "$fixtures/played-5-stages.qz" || fail "the discarded save is not kept as velmora.qz.bad"
    expect "$work/err" '"newDataManager" reads 0'
    ;;
  pause_saves_the_record)
    # The two-stage save is completed in memory at load and reaches the file only at a save point.
    install_save short-2-stages.qz
    install_prefs '{"newDataManager": 1}'
    run_and_kill 'boot\nframes 2\nstate\n'
    expect "$work/err" 'save reconciled'
    cmp -s "$save" "$fixtures/short-2-stages.qz" || fail "the file changed without a save point"
    run_and_kill 'boot\nframes 2\npause on\nstate\n'
    cmp -s "$save" "$fixtures/short-2-stages.qz" && fail "pausing did not write the save"
    run 'boot\nstate\n'
    expect_not "$work/err" 'reconciled'
    expect "$work/out" '"StageData":['"$open,$locked,$locked"']'
    ;;
  pause_saves_the_preferences)
    # A level start marks the level as in progress in the store's memory only; a process killed
    # in the background keeps that mark only if the pause wrote it.
    run_and_kill 'boot\nframes 2\nplay\nframes 2\nstate\n'
    ! grep -q '"quitting": 1' "$prefs" || fail "the level start reached the file without a pause"
    run_and_kill 'boot\nframes 2\nplay\nframes 2\npause on\nstate\n'
    expect "$prefs" '"quitting": 1'
    ;;
  unreadable_save_is_kept)
    # A read that fails at one start (the file is over the reader's limit) must not cost the save:
    # the run plays from defaults, writes nothing over it, and the next start reads it whole.
    install_save played-5-stages.qz
    install_prefs '{"newDataManager": 1, "music": 1}'
    size=$(wc -c <"$save")
    truncate -s 17M "$save"
    run 'boot
frames 1
play
frames 2
pause on
pause off
state
'
    expect "$work/err" 'save file cannot be opened'
    expect "$work/out" '"GoldAmount":0'
    [ "$(wc -c <"$save")" -eq $((17 * 1024 * 1024)) ] || fail "the unreadable save was written over"
    truncate -s "$size" "$save"
    run 'boot
state
'
    expect "$work/out" '"GoldAmount":1234'
    ;;
  unreadable_preferences_are_kept)
    # Preferences that cannot be read at one start (over the reader's limit) cost nothing: the run
    # plays on without them, never writes over them, and the next start reads them whole.
    install_save played-5-stages.qz
    settings='{"newDataManager": 1, "music": 0, "language": "tr", "colorblind": 3}'
    install_prefs "$settings"
    truncate -s 17M "$prefs"
    sum=$(md5sum <"$prefs")
    run 'boot\nframes 2\nplay\nframes 2\npause on\npause off\nstate\n'
    expect "$work/err" 'preferences unreadable'
    expect "$work/err" 'preferences not saved'
    expect "$work/out" '"GoldAmount":1234'
    [ "$(md5sum <"$prefs")" = "$sum" ] || fail "the unreadable preferences were written over"
    truncate -s "$(printf '%s\n' "$settings" | wc -c)" "$prefs"
    run 'boot\nstate\n'
    # Read whole, beside the consent the start-up decides for want of one.
    expect "$work/out" '"prefs":{"colorblind":3,"language":"tr","music":0,"newDataManager":1,"personalized_ads":1}'
    ;;
  one_bad_preference)
    # One malformed value costs its own key only: the other settings and the save stay.
    install_save played-5-stages.qz
    install_prefs '{"newDataManager": 1, "music": true, "sound": 0}'
    run 'boot
state
'
    expect "$work/err" '"music"'
    expect "$work/out" '"GoldAmount":1234'
    expect "$work/out" '"sound":0'
    ;;
  second_game_on_the_folder)
    # One game holds the data folder. A second start on it says so and exits with status 3,
    # touching nothing; the first plays on and saves; the hold goes with the first's process.
    install_save played-5-stages.qz
    install_prefs '{"newDataManager": 1, "music": 1}'
    rm -f "$work/in"
    mkfifo "$work/in"
    "$velmora" --headless --script - --seed 1 --data-dir "$data" <"$work/in" >"$work/out" 2>"$work/err" &
    first=$!
    exec 3>"$work/in"
    states() { grep -c '"frame"' "$work/out" 2>/dev/null || true; }
    wait_for_states() {
      tries=0
      until [ "$(states)" -ge "$1" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || { kill -9 "$first"; fail "no state line $1 from the first game"; }
        sleep 0.05
      done
    }
    printf 'boot\nframes 2\nstate\n' >&3
    wait_for_states 1
    snapshot >"$work/before"
    status=0
    printf 'boot\nframes 2\nplay\nframes 2\npause on\nstate\n' |
      "$velmora" --headless --script - --seed 2 --data-dir "$data" >"$work/second.out" 2>"$work/second.err" ||
      status=$?
    [ "$status" -eq 3 ] || fail "the second game exited with status $status"
    expect "$work/second.err" "the data folder $data is in use by another game (process $first)"
    expect_not "$work/second.out" '"frame"'
    snapshot >"$work/after"
    cmp -s "$work/before" "$work/after" || { diff "$work/before" "$work/after" >&2; fail "the second game touched the data folder"; }
    # The first plays on: a level starts and the pause writes it.
    printf 'play\nframes 2\npause on\nstate\n' >&3
    wait_for_states 2
    expect "$prefs" '"quitting": 1'
    expect "$work/out" '"GoldAmount":1234'
    kill -9 "$first"
    wait "$first" 2>/dev/null || true
    exec 3>&-
    run 'boot\nstate\n'
    expect "$work/out" '"GoldAmount":1234'
    ;;
  unchanged_files_are_not_rewritten)
    # A boot, a pause and a quit that change nothing leave the save and the preferences as they
    # are (same file, same time); a change still reaches the file.
    run 'boot\nframes 2\nstate\n'
    files() { stat -c '%n %i %y %s' "$save" "$prefs"; }
    files >"$work/before"
    run 'boot\nframes 2\npause on\npause off\nstate\n'
    files >"$work/after"
    cmp -s "$work/before" "$work/after" || { diff "$work/before" "$work/after" >&2; fail "unchanged files were rewritten"; }
    run 'boot\nframes 2\nplay\nframes 2\npause on\nstate\n'
    expect "$prefs" '"quitting": 1'
    ;;
  files_that_block)
    # A pipe (or a link to one) in place of a file the game reads or appends to is never opened
    # for good: the game boots, plays and quits, with one warning naming the file, as without it.
    # The time-out only tells a hang from a failure.
    for file in preferences.json analytics/product.jsonl analytics/game.jsonl remote_config.json \
      gData/velmora.qz link:preferences.json folder:remote_config.json device:remote_config.json; do
      rm -rf "$data"
      install_save played-5-stages.qz
      install_prefs '{"newDataManager": 1, "music": 1}'
      mkdir -p "$data/analytics"
      name=${file#*:}
      rm -f "$data/$name"
      case $file in
        link:*) mkfifo "$work/pipe" && ln -s "$work/pipe" "$data/$name" ;;
        folder:*) mkdir "$data/$name" ;;
        device:*) ln -s /dev/null "$data/$name" ;;
        *) mkfifo "$data/$name" ;;
      esac
      status=0
      printf 'boot\nframes 2\nplay\nframes 30\nstate\n' |
        timeout 20 "$velmora" --headless --script - --seed 1 --data-dir "$data" >"$work/out" 2>"$work/err" || status=$?
      rm -f "$work/pipe"
      [ "$status" -eq 0 ] || fail "$file: exited with status $status"
      expect "$work/out" '"scene":1'
      [ "$(grep -c "$data/$name.*not a regular file\|not a regular file.*$data/$name" "$work/err")" -eq 1 ] ||
        fail "$file: not one warning naming it"
    done
    ;;
  *) fail "unknown case" ;;
esac
echo "ok: $case $fixture"
