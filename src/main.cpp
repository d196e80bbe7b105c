// blorptide: the executable. Start-up, the outer loop and shutdown live in src/app.
int main() { return 0; }
