# shellcheck shell=bash disable=SC2034
# gznpc as the shared end-to-end stories see it: what its screens, files and report show where
# the programs differ. Sourced by the story scripts.
series_welcome="GZ MOBILE PROGRAMMING SOFTWARE  Ver. 3.00"
series_title="TAVO GZ Programmer Version 3.00"
series_guard_question="(Q, Enter, or Esc) ?"
series_not_detected="com1 GZ/GWZ not detected"

# The configuration screen of a fresh start: row and the text it begins with.
declare -A series_screen_rows=(
    [1]="$series_title"
    [3]="                                                  S  = Scan Delay     (SEC) =0.7"
    [4]="         Receive     Rcv   Transmit    Xmit       T  = TX Time-Out Disabled"
    [7]=" 01         None      00      None      00        C  = Ch 1 on power up     =  N"
    [9]=" 03         None      00      None      00        X  = Xmit no audio (mSEC) =100"
    [11]=" 05         None      00      None      00        P  = Priority Channel     =  1"
    [22]=" 16         None      00      None      00        ARROWS = Moves the Cursor"
)
# A channel typed into the first cells, and what the screen then shows.
series_edit_keys=(1 5 0 1 2 5 Tab 4 5)
series_edit_shows=(" 01       150.1250    45      None      00" "(CTCSS)189.9")

# The file menu: the names it saves, the file in use on row 1 from its column, the channel
# and option the story changes, and the lines of an export of one channel.
series_base=GZNPC
series_in_use() { echo "$1  in use"; }
series_in_use_column=59
series_name_keys=(d e p o t Space w e s t)
series_name="DEPOT WEST"
series_channel_keys=(1 4 6 5 2 Tab 1 2)
series_channel_row_number=7
series_channel_row=" 01       146.5200    12"
series_option_key=k
series_option_set="Keyboard Beep        =  Y"
series_option_changed="Keyboard Beep        =  N"
series_export_lines=16
series_checks_done="All Chans. in  Range 1"
series_change_keys=(k Down 0 5)
series_change_row=" 02         None      05"
series_hunt_keys=(w e s t)
series_hunt_word=WEST
# The hunt meets the files in the order the directory lists them.
series_hunt_files=(GZNPC3.CFG RADIO.TXT)
series_printout=(
    "@$(e2e_blanks 37)REPORT"
    ""
    "$(e2e_blanks 32)Name: DEPOT WEST"
    "$(e2e_blanks 34)Serial #:  "
    ""
    "Date: DATE   Time: TIME"
    ""
    " Scan Delay                  =   0.7 Seconds"
    " TX Time-Out Timer Disabled. "
    " External Decoder Time       =  None"
    " Keyboard press causes Beep  =     Y"
    " Channel 1 on power up       =     N"
    " Go to Pri if in Priority    =     Y"
    " Transmit no audio           =    .1 Seconds"
    " Off-Hook Scan               =     N"
    " Priority channel            =     1"
    " Radio Range                 =     1"
    ""
    "     CH  Receive Freq.  Receive Tone    Xmit Freq.      Xmit Tone"
    ""
    "      1  146.5200 ..... 12=CTCSS#100.0    0.0000 .....  00=NONE        "
    ""
)
