// The room text form (tools/ROOM_FORMAT.md) and the binary room file: compile, parse, dump.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/room_file.h"  // RoomData, the parsed room

// Text -> RoomData. 0 ok; -1 with err = "line N: problem".
int parseRoomText(const std::string& text, RoomData& out, std::string& err);
// RoomData -> file bytes (little-endian, field order of the format).
void encodeRoom(const RoomData& room, std::vector<uint8_t>& out);
// RoomData -> text that parses back to the same record (legend chosen automatically, gridnum
// when the grid has more distinct tile indices than printable characters).
std::string roomToText(const RoomData& room);

// Text -> file bytes. 0 ok; -1 with err = "line N: problem".
int compileRoomText(const std::string& text, std::vector<uint8_t>& out, std::string& err);
// File bytes -> RoomData, strictly: no short tables, no counts over the limits, no trailing bytes.
int parseRoomBytes(const std::vector<uint8_t>& bytes, RoomData& out, std::string& err);
// File bytes -> text; "" when the bytes are not a well-formed room file (see dumpRoomText).
std::string dumpRoom(const std::vector<uint8_t>& bytes);
int dumpRoomText(const std::vector<uint8_t>& bytes, std::string& text, std::string& err);
