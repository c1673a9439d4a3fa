#pragma once
// A small series of the shared routines' tests: texts and rules of its own, so that a test
// shows what a routine takes from the Series of the program it serves.
#include "shell/series.h"

namespace tavo::shell {

inline Series makeFixtureSeries() {
    Series s;
    s.programName = "TESTPC";
    s.radioType = "TST";
    s.programVersion = "9.87";
    s.channelCount = 3;
    s.gridColumns = 2;
    s.baseFileName = "TEST9PC";
    s.imageSize = 16;
    s.listerCapacity = 10;
    s.fileMenu = {.editLine = "Edit line of the test series.",
                  .lastLine = "(Test keys)?",
                  .importRecallLine = "Recall line of the test series.",
                  .refusedNameBackLine = "Back to the test menu.",
                  .huntBackPrompt = kEnterToMenuPrompt,
                  .pickerCapacity = 4};
    s.welcome = {.title = "  TEST SERIES PROGRAMMING SOFTWARE  Ver. ",
                 .text = {" Welcome to the test series."},
                 .equipmentItems = {" C. A \"test\" cable."},
                 .instructionSteps = {"", " 1. Connect the test unit.", ""},
                 .keypadKeysJoin = " ~ ",
                 .pageUpLine = "Page Up line of the test series",
                 .startupFileLine = " Test start-up file line (TEST9PC.CFG)."};
    s.help = {.pagesHidingCursor = 1};
    s.lineInput = {.firstKeyTabReturnsEnter = true, .backspaceShowsCursor = true};
    s.guard = {.pageLines = {"", "Test guard page.", "", "(Q, Enter, or Esc) ?"}};
    s.trap = {.closingLine = kEnterToMenuPrompt,
              .closingLineEnded = true,
              .printerPowerLine = "Test printer power line.",
              .printerKeyLines = {" Test printer Enter line.", " Test printer Esc line."}};
    return s;
}

inline const Series& fixtureSeries() {
    static const Series series = makeFixtureSeries();
    return series;
}

}  // namespace tavo::shell
