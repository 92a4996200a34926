#pragma once
// The game in a browser tab: the page's animation frames drive the session, the canvas fills
// the page with the reference screen letterboxed and sharp at the screen's pixel density, taps
// and clicks become one pointer stream, and the data folder is written back to IndexedDB after
// every frame that changed it (platform/web/page/page.js).

namespace plat {

class Session;

// Starts the frame loop and returns at once; the page keeps calling it. The session must live
// as long as the page.
void RunWeb(Session& session);

}  // namespace plat
