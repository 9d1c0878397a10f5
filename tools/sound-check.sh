#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The caller's voice on a real sound path: a private PulseAudio whose one sink is a null sink
# (socket, runtime folder, state and log in one folder under /tmp, beside any sound server of
# the user's or the system's), Vantrell's caller calling three numbers with Speak Numbers on
# (tools/vantrell_soundcall, over the program's own services and services module), and what
# reached the sink recorded from its monitor with parec: one stretch of sound for each call, of a
# length that fits its words. Then the sound server is stopped and the caller opened again: the
# box must be off and disabled, and the words beside it say that there is no sound output.
# Everything it started is stopped, and its folder removed, whatever happens.
#
#   sound-check.sh [PROGRAM]   PROGRAM: the build's tools/vantrell_soundcall (default
#                              build/tools/vantrell_soundcall); the services module is looked
#                              for in the build folder above it
#
# Needs pulseaudio and pulseaudio-utils (installed by tools/vantrell.sh packages check); no
# display.
set -euo pipefail

tools_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=${1:-$tools_dir/../build/tools/vantrell_soundcall}
sink=vantrell_check
calls=3
gap_ms=3000

die() {
    echo "sound-check: $*" >&2
    exit 1
}

[ -x "$program" ] || die "$program is missing: build the project first"
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
module_dir=$(cd "$(dirname "$program")/.." && pwd)
command -v pulseaudio >/dev/null && command -v parec >/dev/null && command -v pactl >/dev/null ||
    bash "$tools_dir/vantrell.sh" packages check >&2

dir=$(mktemp -d /tmp/vantrell-sound.XXXXXX)
server_pid=
recorder_pid=
stop_all() {
    local pid
    for pid in "$recorder_pid" "$server_pid"; do
        [ -n "$pid" ] || continue
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    recorder_pid=
    server_pid=
}
cleanup() {
    stop_all
    rm -rf -- "$dir"
}
trap cleanup EXIT

mkdir -p "$dir/home" "$dir/runtime" "$dir/state"
chmod 700 "$dir/runtime"
# Clients reach this server alone, and never start one of their own.
printf 'autospawn = no\n' >"$dir/client.conf"
export HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime PULSE_RUNTIME_PATH=$dir/runtime/pulse \
    PULSE_STATE_PATH=$dir/state PULSE_CLIENTCONFIG=$dir/client.conf \
    PULSE_SERVER=unix:$dir/native QT_QPA_PLATFORM=offscreen LANG=C LC_ALL=C
# In a sanitizer build, the program looks for leaks before it leaves (tools/sound-check.supp).
export LSAN_OPTIONS=suppressions=$tools_dir/sound-check.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}

# -n: no default script, so no real sound card, no other sink; just the null sink and the socket.
pulseaudio -n --daemonize=no --system=no --exit-idle-time=-1 --use-pid-file=no \
    --realtime=no --high-priority=no --log-target="file:$dir/pulse.log" \
    --load="module-null-sink sink_name=$sink" \
    --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
    </dev/null >/dev/null 2>&1 &
server_pid=$!
tries=0
until pactl info >/dev/null 2>&1; do
    if ! kill -0 "$server_pid" 2>/dev/null || [ $((tries += 1)) -gt 100 ]; then
        tail -20 "$dir/pulse.log" >&2 || true
        die "the private sound server did not start"
    fi
    sleep 0.1
done
pactl list short sinks | grep -q "^[0-9]*[[:space:]]$sink[[:space:]]" || die "no null sink"

# Stretches of sound in a recording, 10 ms at a time (160 samples: one line of od): a stretch
# goes on across a quiet of up to 250 ms (the pause between two words); each as "start length",
# in seconds.
stretches() {
    od -An -v -td2 -w320 "$1" | awk '
        BEGIN { start = -1 }
        {
            loud = 0
            for (i = 1; i <= NF; i++) if ($i > 500 || $i < -500) loud = 1
            if (!loud) next
            if (start >= 0 && NR - 1 - last > 25) {
                print start / 100, (last + 1 - start) / 100
                start = -1
            }
            if (start < 0) start = NR - 1
            last = NR - 1
        }
        END { if (start >= 0) print start / 100, (last + 1 - start) / 100 }'
}

# The caller, with its own settings and game; what reaches the sink, recorded meanwhile.
run_caller() {
    XDG_CONFIG_HOME=$dir/config-$1 "$program" --module-dir "$module_dir" --calls "$calls" \
        --gap "$gap_ms" >"$dir/caller-$1.txt" 2>"$dir/caller-$1.err" ||
        { cat "$dir/caller-$1.err" >&2; die "the caller failed"; }
}
parec -d "$sink.monitor" --latency-msec=50 --raw --format=s16le --rate=16000 --channels=1 \
    >"$dir/sound.raw" &
recorder_pid=$!
# The caller starts once the recording has.
for _ in $(seq 200); do
    [ -s "$dir/sound.raw" ] && break
    sleep 0.05
done
[ -s "$dir/sound.raw" ] || die "parec records nothing from $sink.monitor"
run_caller playing
# The sink delivers its sound to the monitor somewhat behind the clock, the more so on a busy
# machine: the recording goes on until a second of quiet follows the last call's sound, for
# 20 seconds at most.
for _ in $(seq 40); do
    recorded=$(stretches "$dir/sound.raw" | awk -v calls="$calls" -v seconds="$(
        stat -c %s "$dir/sound.raw")" '
        { found++; end = $1 + $2 }
        END { print (found >= calls && seconds / 32000 - end > 1) ? "done" : "more" }')
    [ "$recorded" = done ] && break
    sleep 0.5
done
kill -TERM "$recorder_pid"
wait "$recorder_pid" 2>/dev/null || true
recorder_pid=

grep -v '^call ' "$dir/caller-playing.txt"
grep -q '^box: enabled, checked$' "$dir/caller-playing.txt" ||
    die "with a sound server, the voice is not ready"
[ "$(grep -c '^voice: ready$' "$dir/caller-playing.txt")" -eq 2 ] ||
    die "the voice did not stay ready while it spoke"

stretches=$(stretches "$dir/sound.raw")

# Each call against its stretch: as long as its words take, about 0.1 to 0.35 s a syllable.
grep '^call ' "$dir/caller-playing.txt" >"$dir/calls.txt"
[ "$(wc -l <"$dir/calls.txt")" -eq "$calls" ] || die "the caller did not make $calls calls"
if ! printf '%s\n' "$stretches" | awk -v calls="$dir/calls.txt" -v expected="$calls" '
    function syllables(words,   parts, n, i, part, k, count) {
        n = split(words, parts, /[- ]/)
        for (i = 1; i <= n; i++) {
            part = parts[i]
            k = gsub(/[aeiouy]+/, "&", part)
            if (parts[i] ~ /[^e]e$/ && k > 1) k--  # a silent e: "nine", "twelve"
            count += k
        }
        return count
    }
    NF == 2 { start[++found] = $1; length_[found] = $2 }
    END {
        ok = found == expected
        for (call = 1; (getline line < calls) > 0; call++) {
            split(line, quoted, "\"")
            s = syllables(quoted[2])
            low = 0.08 * s + 0.1; high = 0.35 * s + 0.4
            if (call > found) { printf "%s: no sound\n", line; ok = 0; continue }
            fits = length_[call] >= low && length_[call] <= high
            printf "%s: sound for %.2f s from %.2f s (%d syllables: %.2f to %.2f s)%s\n", line,
                length_[call], start[call], s, low, high, fits ? "" : "  DOES NOT FIT"
            if (!fits) ok = 0
        }
        for (extra = call; extra <= found; extra++) {
            printf "sound for %.2f s from %.2f s, after the last call\n", length_[extra], start[extra]
            ok = 0
        }
        exit ok ? 0 : 1
    }'; then
    die "the sound that reached the sink does not match the calls"
fi
echo "sound check: $calls calls, $calls stretches of sound, each as long as its words"

# Without a sound server.
kill -TERM "$server_pid"
wait "$server_pid" 2>/dev/null || true
server_pid=
run_caller silent
cat "$dir/caller-silent.txt"
grep -q '^voice: no sound output$' "$dir/caller-silent.txt" ||
    die "without a sound server, the voice did not find that it has no sound output"
grep -q '^box: disabled, unchecked$' "$dir/caller-silent.txt" ||
    die "without a sound server, the box is not off and disabled"
grep -q '^note: No voice: there is no sound output' "$dir/caller-silent.txt" ||
    die "without a sound server, the words beside the box do not say why"
echo "sound check: without a sound server, the box is off and disabled, and says why"
