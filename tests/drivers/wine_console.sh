#!/usr/bin/env bash
# The Windows build at a console, as a Windows user types at it: Wine's console in a terminal
# that tmux provides, typed at with send-keys and read with capture-pane. A room name with
# accents, typed and from a UTF-8 answers file, shows as written; the password does not show;
# "pause" waits for a key; Ctrl+C ends the program without the closing line; a read error's
# reason shows on the console.
#   wine_console.sh WINE PROGRAM WORK
# WINEPREFIX and WINEDEBUG come from the environment. Exits 0 when every check holds, 1 after
# telling each that does not, 77 where tmux is missing.
set -uo pipefail
wine=$1 program=$2 work=$3
command -v tmux >/dev/null || { echo "tmux is missing"; exit 77; }
mkdir -p "$work"
starts=0
socket=$work/tmux.0
failures=0
session=console

tmux_() { tmux -S "$socket" "$@"; }
screen() { tmux_ capture-pane -t "$session" -p -S - 2>/dev/null; }

# Starts the program at a console of its own, standard input the file given, if any: a tmux
# server of its own each time, the one before ended.
start() {
    tmux_ kill-server 2>/dev/null
    starts=$((starts + 1))
    socket=$work/tmux.$starts
    local command
    printf -v command '%q %q' "$wine" "$program"
    if (($# > 0)); then
        printf -v command '%s < %q' "$command" "$1"
    fi
    tmux_ new-session -d -s "$session" -x 200 -y 60 "$command; echo ENDED \$?; sleep 600"
}

# Waits until the screen shows text, for at most 30 s; false otherwise.
wait_for() {
    local tries
    for ((tries = 0; tries < 300; ++tries)); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

check() {
    local what=$1
    shift
    if ! "$@"; then
        echo "FAILED: $what; the screen:"
        screen | grep -v '^$'
        failures=$((failures + 1))
    fi
}

not_on_screen() { ! screen | grep -qF -- "$1"; }

# Typed at the console.
start
check "the first menu" wait_for "esci dal sistema"
tmux_ send-keys -t "$session" 1 Enter
check "the room name prompt" wait_for "max 14 car"
tmux_ send-keys -t "$session" -l "caffè"
tmux_ send-keys -t "$session" Enter
check "a typed name with an accent, as written" wait_for "stanza:--> caffè"
tmux_ send-keys -t "$session" 0 Enter
check "the name again in the report" wait_for "Hai inserito la stanza: --> caffè"
tmux_ send-keys -t "$session" Enter
tmux_ send-keys -t "$session" 2 Enter
check "the password prompt" wait_for "Dammi la password-->"
tmux_ send-keys -t "$session" -l "98765"
tmux_ send-keys -t "$session" Enter
check "a refused password" wait_for "password errata"
check "the password hidden" not_on_screen "98765"
tmux_ send-keys -t "$session" 0 Enter
check "the pause" wait_for "Press any key to continue"
sleep 0.5
check "the pause waits for a key" not_on_screen "ENDED"
tmux_ send-keys -t "$session" x
check "a key ends the pause and the program" wait_for "ENDED 0"

# Ctrl+C at the menu's read ends the program at once, without the closing line.
start
check "the menu before Ctrl+C" wait_for "esci dal sistema"
tmux_ send-keys -t "$session" C-c
check "Ctrl+C ends the program" wait_for "ENDED"
check "Ctrl+C is no end of the input" not_on_screen "FINE DEL PROGRAMMA"

# From a UTF-8 answers file, written to the console.
printf '1\ncaffè\n0\n\n0\n' >"$work/answers.txt"
start "$work/answers.txt"
check "a name with an accent from a file, as written" wait_for "stanza:--> caffè"
check "and again in the report" wait_for "Hai inserito la stanza: --> caffè"
tmux_ send-keys -t "$session" x
check "the end" wait_for "ENDED 0"

# Standard input that cannot be read (a folder): the reason, in the system's words, on the
# console through standard error.
start "$work"
check "the read error shown at the console" wait_for "impossibile leggere l'ingresso standard: "
tmux_ send-keys -t "$session" x
check "status 1" wait_for "ENDED 1"

tmux_ kill-server 2>/dev/null
((failures == 0))
