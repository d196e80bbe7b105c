// blorptide: the executable. Start-up, the outer loop and shutdown live in src/app.

// Registers the music, sounds and fonts linked into the executable (generated from
// cmake/EmbeddedFiles.cmake); runs before anything else.
void registerEmbeddedFiles();

int main() {
    registerEmbeddedFiles();
    return 0;
}
