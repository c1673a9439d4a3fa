#pragma once
// The transfers of a program with its far end and the faults a simulated far end can be
// given, as the shared suites name them; each series row says which it has and how its peer
// makes each fault.
#include <string>

namespace tavo::testing {

// R and W move the radio's memory; U and D that of a programmer unit.
enum class Transfer { Read, Write, Upload, Download };

inline bool bringsMemoryIn(Transfer t) { return t == Transfer::Read || t == Transfer::Upload; }

inline std::string transferName(Transfer t) {
    switch (t) {
    case Transfer::Read: return "Read";
    case Transfer::Write: return "Write";
    case Transfer::Upload: return "Upload";
    case Transfer::Download: return "Download";
    }
    return "";
}

enum class LinkFault {
    None,                      // the far end as it should be
    Silent,                    // hears nothing, answers nothing
    NoEcho,                    // answers without echoing
    AnswersOnlyThePoll,        // answers the presence poll and nothing else
    EveryReplyCorrupted,       // every block reply with a wrong data byte
    EveryReplyShort,           // every block reply a byte short
    EveryReplyWithALineError,  // every block reply with a byte marked as a framing error
    SomeRepliesCorrupted,      // as many wrong replies in a row as a written block may have
    SomeRepliesShort,          // as many short replies in a row
    DisconnectMidway,          // the line goes dead during the transfer
    NeverStopsSending,         // sends without end and answers nothing more
    SlowButInTime,             // every answer late, within every wait of the program
    TooSlowForARead,           // late past a read's wait but within a read-back's
    TooSlow,                   // late past every wait of the program
    MuchTooSlow,               // a second late
    StoresTooSlowly,           // still storing a written block when its read-back comes
};

}  // namespace tavo::testing
