// The records: play time and the shares of power-ups, treasure boxes and map pieces found. Shown by
// the records scene (from the records door) and on the ending's last page.
#pragma once
#include <cstdint>
#include <string>

#include "app/text_buffer.h"

// The three lines composed when the records are opened (CP932); the power-up line is composed
// each time it is drawn.
struct RecordsState {
  TextBuffer recordsTimeText, recordsBoxText, recordsPieceText;
};
extern RecordsState records;

// The lines themselves (CP932), from the play time in milliseconds and the counts.
std::string playTimeLine(uint32_t playTimeMs);  // 総プレイ時間 : 1時間2分3秒
std::string powerUpLine(int32_t owned);         // 強化ITEM収集率 : n / 18
std::string boxLine(int32_t opened);            // 宝箱回収率 : n / 882
std::string pieceLine(int32_t found);           // マップピース回収率 : n / 182

// Brings the play time up to date (as a save does) and composes the time, box and piece lines.
void prepareRecords();
// The four lines in white over whatever is drawn (the records background, the ending's page).
void drawRecords();
void recordsFrame();  // per-frame function of Records
