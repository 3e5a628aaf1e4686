// The end-of-run state file (--state-out): one JSON object of the live records.
#pragma once
#include <string>

std::string stateJson();
int writeStateFile(const char* utf8Path);  // 0 ok, -1 when it could not be written
