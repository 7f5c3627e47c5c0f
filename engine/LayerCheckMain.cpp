// The program each engine layer is linked into on its own (with the layers it
// builds on), to prove it calls nothing above itself. It never runs.
int main() { return 0; }
