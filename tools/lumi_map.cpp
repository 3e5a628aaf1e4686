// Room compiler and dumper (being written).
int main() { return 2; }
