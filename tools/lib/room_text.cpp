// Room text form <-> binary room files (being written).
