#pragma once
// The window sizes the graphics panel offers: the distinct display sizes of at least
// 800 x 600 with more than 16 bits, in the display's order.
#include <memory>
#include <string>
#include <vector>

class graphicsMode {
public:
    int width = 3;
    int height = 3;
    std::string depth;  // the label shown: "Windowed", "Full Screen" or empty
    int depth2 = 0;     // colour depth for listed modes; the screendepth setting for the mode in use

    // A record labelled "Windowed" for depth2 0, "Full Screen" for 16 or 32, else unlabelled.
    static std::shared_ptr<graphicsMode> Create(int width, int height, int depth2);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getDepth2() const { return depth2; }
    // Relabels for depth2 0 ("Windowed") and 1 ("Full Screen"), then returns the label.
    std::string getDepth();
};

extern std::vector<std::shared_ptr<graphicsMode>> graphicsModes;

// Appends the usable display sizes to graphicsModes and prints what it found on standard output.
void listGraphicsModes();
