# shellcheck shell=bash disable=SC2034
# xt72pc as the shared end-to-end stories see it: what its screens, files and report show
# where the programs differ. Sourced by the story scripts.
series_welcome="VKN PORTABLES PROGRAMMING SOFTWARE  Ver. 3.00"
series_title="TAVO  VKN  Programmer Version 3.00"
series_guard_question="(Q, Enter, Esc) ?"
series_not_detected="com1 Pgmr  not detected"

# The configuration screen of a fresh start: row and the text it begins with.
declare -A series_screen_rows=(
    [1]="$series_title"
    [3]="     Xmit   Receive     Rcv    Transmit    Xmit   I  = Zendral Chan.        =  1"
    [4]=" CH  Pwr.   Freq.(MHz)  Tone   Freq.(MHz)  Tone   T  = TX Time-Out Disabled"
    [5]=" 01    H      None      000      None      000    S  = Scan Delay     (SEC) =0.5"
    [17]=" 13    H      None      000      None      000    R  = Read from VKN800E"
    [24]=" 20    H      None      000      None      000       com1 Pgmr  not detected"
)
# A channel typed into the first cell, and what the screen then shows.
series_edit_keys=(1 4 6 2 5)
series_edit_shows=(" 01    H    146.2500")

# The file menu: the names it saves, the file in use on row 1 from its column, the channel
# and option the story changes, and the lines of an export of one channel.
series_base=XT72PC
series_in_use() { echo "$1 in use"; }
series_in_use_column=57
series_name_keys=(n o r t h Space y a r d)
series_name="NORTH YARD"
series_channel_keys=(1 4 6 5 2 Tab 1 2)
series_channel_row_number=5
series_channel_row=" 01    H    146.5200    012"
series_option_key=m
series_option_set="Mode Beep            =  Y"
series_option_changed="Mode Beep            =  N"
series_export_lines=110
series_checks_done="All Chans. in  Range 2"
series_change_keys=(m Down 1 5 5)
series_change_row=" 02    H      None      155"
series_hunt_keys=(y a r d)
series_hunt_word=YARD
# The hunt meets the files in the order the directory lists them.
series_hunt_files=(RADIO.TXT XT72PC3.CFG)
series_printout=(
    "@$(e2e_blanks 37)REPORT"
    ""
    "$(e2e_blanks 32)Name: NORTH YARD"
    "$(e2e_blanks 34)Serial #:  "
    ""
    "Date: DATE   Time: TIME"
    ""
    " Zendral (TM) channel =     1"
    " TX Time-Out Timer Disabled. "
    " Scan Delay                    =   0.5 Seconds"
    " Beep Mode                     =     Y"
    " Busy Channel Lockout          =     N"
    " Go to (TX) Priority (if on)   =     N"
    " Priority = ZL                 =     N"
    " Radio Range                   =     2"
    ""
    "     Receive           Receive         Transmit          Transmit     Low Power"
    "CH  Frequency           Tone          Frequency            Tone          Lck."
    ""
    " 1  146.5200 .....  012=CTCSS#100.0     0.0000 .....  000=NONE            N"
    ""
)
