// The floor of a start-up: a program that links the same libraries as pawvella and does
// nothing. What it costs is the dynamic loader mapping and relocating the shared libraries,
// which no change to the game can take away.
int main() { return 0; }
