#pragma once
// The game's 2D images, loaded once during resource loading from the "res" folder, each into
// the global named after its file. A missing or unreadable file leaves its global empty, and
// drawing an empty image draws nothing.
#include <string_view>

#include "platform/draw2d_image.h"

// X(global, file under res/, flags), in loading order. Flags -1 are the 2D layer's default (3).
#define BLORPTIDE_IMAGES_FIRST(X)                                      \
    X(blobimg, "images/blob.bmp", -1)                                  \
    X(bonusimg, "images/bonus.png", 1)                                 \
    X(img1up, "images/1-up.png", 1)                                    \
    X(frenzyimg, "images/frenzy.png", 1)                               \
    X(superimg, "images/super.png", 1)                                 \
    X(exitringimg, "images/exitring.bmp", -1)                          \
    X(xboxaimg, "images/xboxicons/a.png", 3)                           \
    X(xboxrbimg, "images/xboxicons/rb.png", 3)                         \
    X(xboxtriggerrimg, "images/xboxicons/triggerr.png", 3)             \
    X(xboxsticklimg, "images/xboxicons/stickl.png", 3)                 \
    X(xboxstickrimg, "images/xboxicons/stickr.png", 3)                 \
    X(medalimg, "images/medal.png", 1)                                 \
    X(medal2img, "images/medal2.png", 1)                               \
    X(screenoverlayimg, "images/screenoverlay.png", -1)                \
    X(keybuttonimg, "images/keybutton.png", 1)                         \
    X(mouseimg, "images/mouse.png", 3)                                 \
    X(mousenobuttonimg, "images/mousenobutton.png", 3)                 \
    X(mouseleftimg, "images/mouseleft.png", 3)                         \
    X(mouserightimg, "images/mouseright.png", 3)                       \
    X(figrolliconimg, "images/figrollicon.png", 3)                     \
    X(chocdigestiveiconimg, "images/chocdigestiveicon.png", 3)         \
    X(bourboniconimg, "images/bourbonicon.png", 3)                     \
    X(custardcreamiconimg, "images/custardcreamicon.png", 3)           \
    X(pinkwafericonimg, "images/pinkwafericon.png", 3)                 \
    X(jamringiconimg, "images/jamringicon.png", 3)                     \
    X(noteimg, "images/note.jpg", 3)                                   \
    X(chalstarimg, "images/chalstar.png", 3)                           \
    X(tutorialringimg, "images/tutorialring.png", 3)                   \
    X(bulletimg, "images/bullet.png", 3)

#define BLORPTIDE_IMAGES_SECOND(X)                                     \
    X(zkshipheaderimg, "images/zkshipheader.png", 7)                   \
    X(menubuttonimg, "images/menubutton.png", -1)                      \
    X(buttonhighlightimg, "images/buttonhighlight.png", -1)            \
    X(containersidesimg, "images/containersides.png", -1)              \
    X(containersides2img, "images/containersides2.png", -1)           \
    X(containertopimg, "images/containertop.png", -1)                  \
    X(containertop2img, "images/containertop2.png", -1)               \
    X(menuheaderimg, "images/menuheader.png", -1)                      \
    X(inversemenuheaderimg, "images/inversemenuheader.png", -1)        \
    X(leftarrowbuttonimg, "images/leftarrowbutton.png", -1)            \
    X(rightarrowbuttonimg, "images/rightarrowbutton.png", -1)          \
    X(leftarrowhighlightimg, "images/leftarrowhighlight.png", -1)      \
    X(uparrowbuttonimg, "images/uparrowbutton.png", -1)                \
    X(uparrowhighlightimg, "images/uparrowhighlight.png", -1)          \
    X(rightarrowhighlightimg, "images/rightarrowhighlight.png", -1)

#define BLORPTIDE_DECLARE_IMAGE(name, file, flags) extern platform::ImageRef name;
BLORPTIDE_IMAGES_FIRST(BLORPTIDE_DECLARE_IMAGE)
BLORPTIDE_IMAGES_SECOND(BLORPTIDE_DECLARE_IMAGE)
#undef BLORPTIDE_DECLARE_IMAGE

// Load the first and the second group from resDir (the "res" folder), with the handle, mask
// and flag settings of the 2D layer in force at the call.
void loadFirstImages(std::string_view resDir);
void loadSecondImages(std::string_view resDir);
// Starts decoding the first group's files from resDir on a thread of its own and returns at
// once; the next loadFirstImages for the same folder waits for it and makes its images from
// those pixels, with its settings, log lines and results as without it.
void startDecodingFirstImages(std::string_view resDir);

// Empties every image global (tests).
void clearImageGlobals();
