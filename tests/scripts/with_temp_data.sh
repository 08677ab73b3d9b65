#!/bin/sh
# Runs a command with VELMORA_DATA_DIR pointing at a fresh temporary folder, removed afterwards,
# so no test run writes into a player's real data folder.
set -u
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
VELMORA_DATA_DIR=$data "$@"
