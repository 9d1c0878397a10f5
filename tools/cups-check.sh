#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private print system for looking at Vantrell's pages as a real printer gets them: its own
# CUPS scheduler (config, spool, cache, logs and socket in one folder under /tmp), with PDF
# queues through cups-pdf whose PPD has an office laser's printable area (18 pt left and right,
# 36 pt top and bottom on every paper). A system CUPS, running or not, is left alone.
#
#   cups-check.sh start            start one and print the environment that reaches it
#   cups-check.sh stop [DIR]       stop it and remove its folder (default: $VANTRELL_CUPS_DIR)
#   cups-check.sh run CMD [ARG...] start one, run CMD in its environment, stop it; CMD's status
#   cups-check.sh print FILE [LP-OPTION...]
#                                  print FILE through it and write the path of the PDF it made
#   cups-check.sh wait             wait until every job is done; fail if one made no PDF
#   cups-check.sh inkbox PDF       each page's ink box, in points from the paper's top-left
#   cups-check.sh selftest [PROBE] print marks from Qt through a private one and check them
#   cups-check.sh pages [PROGRAM]  print Vantrell's own pages through a private one and check
#                                  that nothing lies in the printer's margins and that a
#                                  stopped batch sends nothing (PROGRAM: the build's
#                                  tools/vantrell_queueprint)
#
# Queues: "laser" (the default) and "laser-gs" share the PPD. "laser" turns PDF into PostScript
# with pdftocairo, so the PDF that comes out keeps its text for pdftotext; "laser-gs" uses the
# Debian default (Ghostscript), whose output keeps every mark's place and look but not its text.
# Each finished job leaves $VANTRELL_CUPS_OUT/<title>-job_<id>.pdf. Needs root: the cups-pdf
# backend runs only as root, and the private cups-pdf.conf is mounted over the system's path in
# a mount namespace of the scheduler's own (cups-pdf reads no other path).
set -euo pipefail

tools_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
marker=.vantrell-cups
queue=laser

die() {
    echo "cups-check: $*" >&2
    exit 1
}

# The driver's own PPD with every paper's printable area moved in to a laser's margins.
laser_ppd() {
    local source
    for source in /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd \
        /usr/share/cups/model/CUPS-PDF_noopt.ppd; do
        [ -r "$source" ] && break
    done
    [ -r "$source" ] || die "cups-pdf's PPD is missing (package printer-driver-cups-pdf)"
    awk '
        function name(line) { sub(/^\*[A-Za-z]+ /, "", line); sub(/[\/:].*/, "", line); return line }
        { lines[NR] = $0 }
        /^\*PaperDimension / { split($0, quoted, "\""); paper[name($0)] = quoted[2] }
        END {
            for (i = 1; i <= NR; i++) {
                line = lines[i]
                if (line ~ /^\*ImageableArea /) {
                    if (split(paper[name(line)], size, " ") != 2) {
                        print "no paper size for: " line > "/dev/stderr"
                        exit 1
                    }
                    sub(/"[^"]*"/, "\"18 36 " (size[1] - 18) " " (size[2] - 36) "\"", line)
                } else if (line ~ /^\*HWMargins:/) {
                    line = "*HWMargins: 18 36 18 36"
                } else if (line ~ /^\*NickName:/) {
                    line = "*NickName: \"Office laser margins (CUPS-PDF)\""
                }
                print line
            }
        }' "$source"
}

write_config() {
    local dir=$1
    mkdir -p "$dir"/{etc/ppd,spool/tmp,cache,state,log,cups-pdf,out}
    # The scheduler's filters run as lp and cups-pdf writes as the job's owner: both must
    # reach into the folder, and anybody's jobs must be able to land in out/.
    chmod 0755 "$dir"
    chmod 1777 "$dir/out"
    touch "$dir/$marker"
    cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root
FileDevice No
EOF
    cat >"$dir/etc/cupsd.conf" <<EOF
LogLevel debug
MaxLogSize 0
# A socket file only: no port to collide with a system CUPS or another private one.
Listen $dir/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    # Label 2 names every PDF after its job, so jobs with the same title do not overwrite
    # each other and a job's PDF can be found by its number.
    cat >"$dir/cups-pdf.conf" <<EOF
Out $dir/out
AnonDirName $dir/out
Spool $dir/cups-pdf
GSTmp $dir/cups-pdf
Log $dir/log
LogType 7
Label 2
TitlePref 1
EOF
    laser_ppd >"$dir/laser.ppd"
}

env_lines() {
    local dir=$1
    cat <<EOF
export CUPS_SERVER=$dir/cups.sock
export PRINTER=$queue
export VANTRELL_CUPS_DIR=$dir
export VANTRELL_CUPS_OUT=$dir/out
unset LPDEST
EOF
}

use_env() {
    eval "$(env_lines "$1")"
}

cupsd_pid() {
    local dir=$1 pid
    pid=$(cat "$dir/cupsd.pid" 2>/dev/null) || return 1
    # Only the scheduler that this folder started, never a process that took over its number.
    tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | grep -qF -- "-c $dir/etc/cupsd.conf" || return 1
    echo "$pid"
}

start() {
    [ "$(id -u)" -eq 0 ] || die "run as root: the cups-pdf backend runs only as root"
    # The check's list of packages holds what this needs; stdout carries the environment.
    bash "$tools_dir/vantrell.sh" packages check >&2
    [ -e /etc/cups/cups-pdf.conf ] || die "/etc/cups/cups-pdf.conf is missing"
    local dir
    dir=$(mktemp -d /tmp/vantrell-cups.XXXXXX)
    write_config "$dir"
    # shellcheck disable=SC2016 # expanded by the inner shell
    setsid unshare --mount --propagation private sh -c \
        'mount --bind "$1" /etc/cups/cups-pdf.conf && exec cupsd -f -c "$2" -s "$3"' \
        cupsd "$dir/cups-pdf.conf" "$dir/etc/cupsd.conf" "$dir/etc/cups-files.conf" \
        </dev/null >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"
    use_env "$dir"
    local tries=0
    # lpstat -r succeeds either way; only its words tell.
    until LC_ALL=C lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; do
        if ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || [ $((tries += 1)) -gt 300 ]; then
            cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tail -20 >&2
            # unshare makes every mount private first, which fails where / is no mount point.
            grep -q 'propagation' "$dir/log/cupsd.out" \
                && echo "cups-check: in a chroot, bind-mount its root onto itself first" >&2
            apparmor_hint
            stop "$dir"
            die "the private scheduler did not start"
        fi
        sleep 0.1
    done
    local name renderer
    for name in laser laser-gs; do
        renderer=()
        [ "$name" = laser ] && renderer=(-o pdftops-renderer-default=pdftocairo)
        lpadmin -p "$name" -E -v cups-pdf:/ -P "$dir/laser.ppd" \
            -o printer-error-policy=abort-job "${renderer[@]}" 2>&1 \
            | grep -v 'drivers are deprecated' >&2 || true
        lpstat -p "$name" >/dev/null 2>&1 || { stop "$dir"; die "queue $name was not added"; }
    done
    lpadmin -d "$queue"
    echo "$dir"
}

stop() {
    local dir=${1:-${VANTRELL_CUPS_DIR:-}}
    [ -n "$dir" ] || die "stop: which one? give its folder or set VANTRELL_CUPS_DIR"
    [ -e "$dir/$marker" ] || die "stop: $dir is no private print system"
    local pid tries=0
    if pid=$(cupsd_pid "$dir"); then
        kill -TERM "$pid"
        while kill -0 "$pid" 2>/dev/null; do
            [ $((tries += 1)) -gt 100 ] && kill -KILL "$pid"
            sleep 0.1
        done
    fi
    rm -rf -- "$dir"
}

job_pdf() {
    local id=$1 pdf
    for pdf in "$VANTRELL_CUPS_OUT"/*-job_"$id".pdf; do
        [ -s "$pdf" ] && echo "$pdf" && return 0
    done
    return 1
}

need_env() {
    if [ -z "${VANTRELL_CUPS_DIR:-}" ] || [ ! -e "$VANTRELL_CUPS_DIR/$marker" ]; then
        die "no private print system in this environment: use start or run first"
    fi
}

# Debian's profiles confine /usr/sbin/cupsd and the cups-pdf backend wherever they run from.
apparmor_hint() {
    [ "$(cat /sys/module/apparmor/parameters/enabled 2>/dev/null)" = Y ] \
        && echo "cups-check: AppArmor is on: look for denials of cupsd or cups-pdf in the kernel log" >&2
    return 0
}

failed_job() {
    tail -n 30 "$VANTRELL_CUPS_DIR/log/error_log" | grep -E '^[EW] |\[Job' | tail -n 10 >&2 || true
    apparmor_hint
    die "job $1 made no PDF (log: $VANTRELL_CUPS_DIR/log)"
}

# Until no job is pending; then every job that ended must have left its PDF.
wait_jobs() {
    need_env
    local tries=0 id
    while [ -n "$(lpstat -W not-completed -o 2>/dev/null)" ]; do
        [ $((tries += 1)) -gt 1200 ] && die "jobs still pending after 120 s"
        sleep 0.1
    done
    for id in $(lpstat -W completed -o | awk '{ n = split($1, part, "-"); print part[n] }'); do
        job_pdf "$id" >/dev/null || failed_job "$id"
    done
}

print_file() {
    need_env
    local file=$1 id tries=0
    shift
    id=$(lp "$@" "$file" | sed -n 's/^request id is .*-\([0-9]*\) .*/\1/p')
    [ -n "$id" ] || die "the queue did not take $file"
    while lpstat -W not-completed -o | grep -q -- "-$id "; do
        [ $((tries += 1)) -gt 1200 ] && die "job $id still pending after 120 s"
        sleep 0.1
    done
    job_pdf "$id" || failed_job "$id"
}

# Ghostscript's bbox device: the box around everything painted, turned to top-left origin.
inkbox() {
    local pdf=$1 heights
    heights=$(pdfinfo -l 9999 "$pdf" | awk '/^Page +[0-9]+ size:/ { print $6 }')
    gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=bbox "$pdf" 2>&1 \
        | awk -v heights="$heights" '
            BEGIN { split(heights, h, "\n") }
            /^%%HiResBoundingBox:/ {
                ++page
                printf "page %d: x %.2f..%.2f y %.2f..%.2f\n", page, $2, $4, h[page] - $5, h[page] - $3
            }'
}

# "left right top bottom" of the first page's ink.
first_ink() {
    inkbox "$1" | sed -n '1s/^page 1: x \(.*\)\.\.\(.*\) y \(.*\)\.\.\(.*\)$/\1 \2 \3 \4/p'
}

near() {
    awk -v a="$1" -v b="$2" 'BEGIN { exit !(a != "" && a - b <= 0.5 && b - a <= 0.5) }'
}

check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok   $what"
        passed=$((passed + 1))
    else
        echo "FAIL $what"
        failed=$((failed + 1))
    fi
}

# Each mark's word starts where the probe drew it, and its box spans its baseline.
words_in_place() {
    local report=$1 pdf=$2 words name x baseline xmin ymin ymax
    words=$(pdftotext -bbox "$pdf" - 2>/dev/null)
    while read -r name x baseline; do
        read -r xmin ymin ymax < <(sed -n "s/.*xMin=\"\([0-9.]*\)\" yMin=\"\([0-9.]*\)\" xMax=\"[0-9.]*\" yMax=\"\([0-9.]*\)\">$name<.*/\1 \2 \3/p" <<<"$words")
        if [ -z "$xmin" ]; then
            echo "     no word $name"
            return 1
        fi
        if ! near "$xmin" "$x" || ! awk -v top="$ymin" -v bottom="$ymax" -v b="$baseline" \
            'BEGIN { exit !(top < b && b < bottom) }'; then
            echo "     $name at x $xmin, y $ymin..$ymax; drawn at x $x, baseline $baseline"
            return 1
        fi
    done < <(sed -n 's/^mark \([A-Za-z]*\): .*on paper x \([0-9.]*\) baseline \([0-9.]*\)$/\1 \2 \3/p' \
        <<<"$report")
}

ink_is() {
    local pdf=$1 left right top bottom
    read -r left right top bottom < <(first_ink "$pdf")
    if near "$left" "$2" && near "$right" "$3" && near "$top" "$4" && near "$bottom" "$5"; then
        return 0
    fi
    echo "     ink x $left..$right y $top..$bottom; expected x $2..$3 y $4..$5"
    return 1
}

pages_are() {
    local pdf=$1 count=$2 size=$3 info
    info=$(pdfinfo "$pdf")
    if grep -q "^Pages: *$count$" <<<"$info" && grep -q "^Page size: *$size pts" <<<"$info"; then
        return 0
    fi
    echo "     $(grep -E '^Page(s| size)' <<<"$info" | tr '\n' ' ')"
    return 1
}

# Prints the probe's marks through a private queue, reads the PDFs back, checks what a fit-to-
# the-printable-area check will rely on, and tells how long each round trip took.
selftest() {
    local probe=$1
    [ -x "$probe" ] || die "no probe at $probe: cmake --build build --target cupsprobe"
    dir=$(start)
    trap 'stop "$dir"' EXIT
    use_env "$dir"
    mkdir -m 0700 "$dir/runtime"
    export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$dir/runtime
    passed=0 failed=0
    local paper width height right report pdf began a4_ink=()
    for paper in A4 Letter; do
        if [ "$paper" = A4 ]; then
            width=595 height=842 right=584 # the corner dot, outside the printable area
        else
            width=612 height=792 right=594 # the frame: the dot lies inside
        fi
        began=$(date +%s.%N)
        if ! report=$("$probe" -P laser --paper "$paper" 2>&1); then
            echo "FAIL $paper: the probe did not print: $report"
            failed=$((failed + 1))
            continue
        fi
        wait_jobs
        pdf=$(newest_pdf '*')
        echo "$paper round trip: $(awk -v a="$began" -v b="$(date +%s.%N)" \
            'BEGIN { printf "%.2f", b - a }') s"
        check "$paper: Qt takes the queue's printable area" grep -qx \
            "printing.pageRect: x 18 y 36 w $((width - 36)) h $((height - 72))" <<<"$report"
        check "$paper: one page of $paper comes out" pages_are "$pdf" 1 "$width x $height"
        check "$paper: ink where it was drawn, none clipped at the margins" \
            ink_is "$pdf" 18 "$right" 36 $((height - 36))
        check "$paper: every mark's word where it was drawn" words_in_place "$report" "$pdf"
        [ "$paper" = A4 ] && read -r -a a4_ink < <(first_ink "$pdf")
    done

    "$probe" -P laser --paper A4 --copies 2 >/dev/null 2>&1 || true
    wait_jobs
    check "copies reach the queue, which prints each" pages_are "$(newest_pdf '*')" 2 "595 x 842"

    "$probe" -P laser-gs --paper A4 >/dev/null 2>&1 || true
    wait_jobs
    check "through Ghostscript the ink lies where it lay" ink_is "$(newest_pdf '*')" "${a4_ink[@]}"
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

# Every page's ink within left..right x top..bottom. Ghostscript's box around a stroke reaches
# up to (sqrt 2 - 1) x half its width beyond the ink, a fifth of a point for the squares.
ink_within() {
    local pdf=$1 boxes
    boxes=$(inkbox "$pdf")
    [ -n "$boxes" ] || { echo "     no page in $pdf"; return 1; }
    awk -v l="$2" -v r="$3" -v t="$4" -v b="$5" '
        { split($4, x, "[.][.]"); split($6, y, "[.][.]") }
        x[1] < l - 0.25 || x[2] > r + 0.25 || y[1] < t - 0.25 || y[2] > b + 0.25 {
            print "     " $0; bad = 1
        }
        END { exit bad }' <<<"$boxes"
}

# Every word's box (pdftotext -bbox) within left..right x top..bottom.
words_within() {
    local pdf=$1
    pdftotext -bbox "$pdf" - | awk -v l="$2" -v r="$3" -v t="$4" -v b="$5" -F'"' '
        /<page / { ++page }
        /<word / {
            ++words
            if ($2 < l - 0.01 || $6 > r + 0.01 || $4 < t - 0.01 || $8 > b + 0.01) {
                word = $9; sub(/^>/, "", word); sub(/<.*/, "", word)
                print "     page " page ": " word " at x " $2 ".." $6 " y " $4 ".." $8; bad = 1
            }
        }
        END { if (!words) print "     no words"; exit bad || !words }'
}

# The newest PDF of a job of this title (cups-pdf writes spaces as underscores; '*': of any).
newest_pdf() {
    local title=$1 id
    id=$(find "$VANTRELL_CUPS_OUT" -name "$title-job_*.pdf" -printf '%f\n' \
        | sed -n 's/^.*-job_\([0-9]*\)\.pdf$/\1/p' | sort -n | tail -n 1)
    [ -n "$id" ] && job_pdf "$id"
}

# A card sheet's numbers, "page x number" a line: the words of digits in large print (on their
# way through the queue the fonts lose their own ascent and descent: a box is a glyph's).
card_numbers() {
    pdftotext -bbox "$1" - | awk -F'"' '
        /<page / { ++page }
        /<word / {
            word = $9; sub(/^>/, "", word); sub(/<.*/, "", word)
            if (word ~ /^[0-9]+$/ && $8 - $4 > 20) print page, $2, word
        }'
}

# Each of a sheet's 100 numbers where the sheet has always put it, in points from the
# printable area's left edge: its digits' column, on the right-hand cards 298 or 299 further.
numbers_in_place() {
    card_numbers "$1" | awk -v left="$2" '
        BEGIN { split("28 80 133 184 236", one, " "); split("18 70 123 174 226", two, " ") }
        {
            ++numbers; x = $2 - left; placed = 0
            for (i = 1; i <= 5; i++) {
                base = length($3) == 1 ? one[i] : two[i]
                right = base + (length($3) == 1 ? 298 : 299)
                if ((x - base) ^ 2 <= 0.25 || (x - right) ^ 2 <= 0.25) placed = 1
            }
            if (!placed) { print "     " $3 " at x " $2; bad = 1 }
        }
        END { if (numbers != 100) print "     " numbers " numbers"; exit bad || numbers != 100 }'
}

# Two sheets of 100 numbers, not the same.
sheets_differ() {
    local sheets
    sheets=$(card_numbers "$1" | awk '
        { numbers[$1] = numbers[$1] " " $3; ++count[$1] }
        END { for (page in numbers) print count[page] numbers[page] }')
    if [ "$(grep -c '^100 ' <<<"$sheets")" -eq 2 ] && [ "$(sort -u <<<"$sheets" | wc -l)" -eq 2 ]; then
        return 0
    fi
    echo "     $(cut -c1-60 <<<"$sheets" | tr '\n' ';')"
    return 1
}

# Each page's ink from left to right and down to bottom, to within half a point.
ink_edges() {
    local pdf=$1 boxes
    boxes=$(inkbox "$pdf")
    awk -v l="$2" -v r="$3" -v b="$4" '
        function near(a, e) { return (a - e) ^ 2 <= 0.25 }
        { split($4, x, "[.][.]"); split($6, y, "[.][.]") }
        !near(x[1], l) || !near(x[2], r) || !near(y[2], b) {
            print "     " $0 "; expected x " l ".." r " y ..." b; bad = 1
        }
        END { exit bad || NR == 0 }' <<<"$boxes"
}

# Every page of the PDF on paper of this size ("595 x 842").
paper_is() {
    local pdf=$1 size=$2 sizes
    sizes=$(pdfinfo -l 9999 "$pdf" | sed -n 's/^Page *[0-9]* size: *\([0-9.]* x [0-9.]*\) pts.*$/\1/p')
    if [ -n "$sizes" ] && ! grep -qvx "$size" <<<"$sizes"; then
        return 0
    fi
    echo "     pages of $(sort -u <<<"$sizes" | tr '\n' ';')"
    return 1
}

# Nothing reached the queue, and nothing is left behind: no job, no PDF, no file of the
# program's in its temporary folder.
nothing_sent() {
    local jobs files
    jobs=$(lpstat -W all -o 2>/dev/null)
    files=$(find "$VANTRELL_CUPS_OUT" "$dir/tmp" -type f)
    [ -z "$jobs" ] && [ -z "$files" ] && return 0
    echo "     jobs: ${jobs:-none}; files: ${files:-none}" | tr '\n' ' '
    echo
    return 1
}

# No file of the program's left in its temporary folder.
no_files_left() {
    local files
    files=$(find "$dir/tmp" -type f)
    [ -z "$files" ] && return 0
    echo "     left: $(tr '\n' ' ' <<<"$files")"
    return 1
}

# How many jobs the queues have seen, done or not.
jobs_seen() {
    lpstat -W all -o 2>/dev/null | wc -l
}

# No job since the queues had seen $1.
no_new_job() {
    local now
    now=$(jobs_seen)
    [ "$now" -eq "$1" ] && return 0
    echo "     $((now - $1)) new jobs"
    return 1
}

# The program with its temporary folder on a tmpfs of 16 KB in a mount namespace of its own,
# "filling" as the job is written or "full" before it begins.
on_full_tmp() {
    local how=$1
    shift
    mkdir -p "$dir/fulltmp"
    # shellcheck disable=SC2016 # expanded by the inner shell
    unshare --mount --propagation private sh -c '
        mount -t tmpfs -o size=16k vantrell-full "$1" || exit 1
        if [ "$2" = full ]; then cat /dev/zero >"$1/filler" 2>/dev/null || true; fi
        folder=$1
        shift 2
        TMPDIR=$folder exec "$@"' sh "$dir/fulltmp" "$how" "$program" "$@"
}

# Prints a card sheet, the numbers page and the help on A4 and on Letter through the program's
# own print path onto the laser queue, and checks what came out: on both papers the paper
# chosen and nothing in the printer's margins; on A4, where the sheet is too wide, the sheet
# drawn just small enough; on Letter, where it fits, every card number where it has always
# been. First a batch stopped after 2 sheets: nothing reaches the queue. Then 2 copies of a
# batch of 1: two sheets with different cards; a job option from the dialog's Properties
# reaches the queue; a queue that refuses the job is reported. Last, what the teacher is told
# where nothing can be sent: the temporary folder full as the job is written or before it (the
# job's file cut short or empty), the printer removed and the print service stopped between the
# dialog and Print.
pages() {
    local program=$1
    [ -x "$program" ] || die "no program at $program: cmake --build build --target vantrell_queueprint"
    local began
    began=$(date +%s.%N)
    dir=$(start)
    trap 'stop "$dir"' EXIT
    use_env "$dir"
    mkdir -m 0700 "$dir/runtime" "$dir/tmp"
    export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$dir/runtime
    # The program's temporary files in a folder of their own, to see that none is left.
    queueprint() { TMPDIR=$dir/tmp "$program" "$@"; }
    passed=0 failed=0

    # Before any other job, so that the queue and its output are empty.
    if queueprint --paper A4 --batch 5 --stop-after 2 cards >/dev/null 2>&1; then
        wait_jobs
        check "stopped after 2 of 5 sheets: nothing sent" nothing_sent
    else
        echo "FAIL stopped batch: the program failed"
        failed=$((failed + 1))
    fi

    local paper width height report title what pdf
    for paper in A4 Letter; do
        if [ "$paper" = A4 ]; then width=595 height=842; else width=612 height=792; fi
        if ! report=$(queueprint --paper "$paper" cards numbers help 2>&1); then
            echo "FAIL $paper: the pages did not print: $report"
            failed=$((failed + 1))
            continue
        fi
        sed -n "s/^\([a-z]*\): layout \(.*\)$/$paper \1: \2/p" <<<"$report"
        wait_jobs
        for title in Vantrell_Bingo_Cards Vantrell_Numbers Vantrell_Help; do
            what="$paper ${title#Vantrell_}"
            if ! pdf=$(newest_pdf "$title"); then
                echo "FAIL $what: no PDF"
                failed=$((failed + 1))
                continue
            fi
            check "$what: on $paper" paper_is "$pdf" "$width x $height"
            check "$what: the ink within x 18..$((width - 18)), y 36..$((height - 36))" \
                ink_within "$pdf" 18 $((width - 18)) 36 $((height - 36))
            check "$what: every word within it" \
                words_within "$pdf" 18 $((width - 18)) 36 $((height - 36))
        done
        pdf=$(newest_pdf Vantrell_Bingo_Cards) || continue
        check "$paper cards: one sheet" pages_are "$pdf" 1 "$width x $height"
        if [ "$paper" = A4 ]; then
            # 566 points of squares in 559: drawn at 559/566 from the printable area's corner.
            check "A4 cards: the squares from x 27.9 to the printable area's right edge" \
                ink_edges "$pdf" 27.88 577 733.27
        else
            check "Letter cards: the squares where they always were" ink_edges "$pdf" 28 584 742
            check "Letter cards: every number where it always was" numbers_in_place "$pdf" 18
        fi
    done

    # Word cards: every answer, the hardest to fit on every card, inside the printable area.
    for paper in A4 Letter; do
        if [ "$paper" = A4 ]; then width=595 height=842; else width=612 height=792; fi
        if ! report=$(queueprint --paper "$paper" --batch 2 wordcards 2>&1); then
            echo "FAIL $paper word cards: they did not print: $report"
            failed=$((failed + 1))
            continue
        fi
        wait_jobs
        if ! pdf=$(newest_pdf Vantrell_Bingo_Cards); then
            echo "FAIL $paper word cards: no PDF"
            failed=$((failed + 1))
            continue
        fi
        check "$paper word cards: two sheets" pages_are "$pdf" 2 "$width x $height"
        check "$paper word cards: the ink within x 18..$((width - 18)), y 36..$((height - 36))" \
            ink_within "$pdf" 18 $((width - 18)) 36 $((height - 36))
        check "$paper word cards: every word within it" \
            words_within "$pdf" 18 $((width - 18)) 36 $((height - 36))
    done

    if queueprint --paper A4 --copies 2 --batch 1 cards >/dev/null 2>&1; then
        wait_jobs
        pdf=$(newest_pdf Vantrell_Bingo_Cards)
        check "2 copies of a batch of 1: two sheets" pages_are "$pdf" 2 "595 x 842"
        check "2 copies of a batch of 1: different cards on each" sheets_differ "$pdf"
    else
        echo "FAIL copies: the cards did not print"
        failed=$((failed + 1))
    fi

    if queueprint --paper Letter --batch 3 --cups-option page-ranges=2 cards >/dev/null 2>&1; then
        wait_jobs
        check "the dialog's job options reach the queue: page 2 of 3 sheets alone" \
            pages_are "$(newest_pdf Vantrell_Bingo_Cards)" 1 "612 x 792"
    else
        echo "FAIL job options: the cards did not print"
        failed=$((failed + 1))
    fi
    # A queue that takes no jobs refuses only once the job ends: the teacher is told why.
    cupsreject laser
    report=$(queueprint --paper A4 cards 2>&1 || true)
    cupsaccept laser
    check "a queue that takes no jobs: the teacher is told" \
        grep -q 'could not be printed. The printer did not take the job: .*not accepting jobs' \
        <<<"$report"
    check "no job's file left behind" no_files_left

    local how seen
    for how in filling full; do
        wait_jobs
        seen=$(jobs_seen)
        report=$(on_full_tmp "$how" --paper A4 --batch 60 cards 2>&1 || true)
        check "a temporary folder $how: the teacher is told" grep -q \
            'could not be printed. The print job could not be prepared: No space left on device.' \
            <<<"$report"
        check "a temporary folder $how: nothing sent" no_new_job "$seen"
    done
    local unreachable='could not be printed. The printer could not be reached: the print service is not running or the printer was removed.'
    lpadmin -p doomed -E -v cups-pdf:/ -P "$dir/laser.ppd" 2>&1 | grep -v 'drivers are deprecated' >&2 || true
    seen=$(jobs_seen)
    report=$(PRINTER=doomed queueprint --paper A4 --after-dialog 'lpadmin -x doomed' cards 2>&1 || true)
    check "a printer removed after the dialog: the teacher is told" grep -qF "$unreachable" <<<"$report"
    check "a printer removed after the dialog: nothing sent" no_new_job "$seen"
    local scheduler
    scheduler=$(cupsd_pid "$dir")
    report=$(queueprint --paper A4 \
        --after-dialog "kill -TERM $scheduler; while kill -0 $scheduler 2>/dev/null; do sleep 0.1; done" \
        cards 2>&1 || true)
    check "the print service stopped after the dialog: the teacher is told" \
        grep -qF "$unreachable" <<<"$report"
    check "the print service stopped after the dialog: no job's file left behind" no_files_left
    echo "$passed passed, $failed failed in $(awk -v a="$began" -v b="$(date +%s.%N)" \
        'BEGIN { printf "%.1f", b - a }') s"
    [ "$failed" -eq 0 ]
}

case "${1:-}" in
start)
    dir=$(start)
    env_lines "$dir"
    echo "# stop with: $0 stop $dir"
    ;;
stop)
    stop "${2:-}"
    ;;
run)
    shift
    [ $# -gt 0 ] || die "run: which command?"
    dir=$(start)
    trap 'stop "$dir"' EXIT
    use_env "$dir"
    status=0
    "$@" || status=$?
    exit $status
    ;;
print)
    [ $# -ge 2 ] || die "print: which file?"
    shift
    print_file "$@"
    ;;
wait)
    wait_jobs
    ;;
inkbox)
    [ $# -eq 2 ] || die "inkbox: which PDF?"
    inkbox "$2"
    ;;
selftest)
    selftest "${2:-$tools_dir/../build/tools/cupsprobe}"
    ;;
pages)
    pages "${2:-$tools_dir/../build/tools/vantrell_queueprint}"
    ;;
*)
    sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
    ;;
esac
