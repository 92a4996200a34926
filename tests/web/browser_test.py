#!/usr/bin/env python3
"""Plays the browser build in headless Chromium, over the DevTools protocol (cdp.py).

    tests/web/browser_test.py [--build build-web] [--out DIR]

Serves the build on loopback (scripts/web-serve, with every outbound address of the game on that
same loopback server), opens it on a phone-sized screen and plays as a first-time player: boot
to the event hub, the tutorial's dress-up screen, a dress and shoes (one by touch, one by a
mouse click with no hover before it), the final look with a gallery save (a download) and the
capture panel, the judges, the level-end chest past its interstitial; then reloads the page and
finds the coins the chest paid, the unlocked next event and the finished tutorial still there,
from IndexedDB, and once more with the server gone, from the service worker's copy. A second tab
is refused while the first plays. Screenshots, the timings and the frame times of the dress-up
screen go to --out (report.json). Prints one closing line: "N passed, N failed".
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HUB = "EventSelection"
DRESSUP = "International Celebrity Paint"


class Run:
    def __init__(self, out):
        self.out = out
        self.passed = 0
        self.failed = 0
        self.report = {}

    def check(self, ok, what):
        print(("ok: " if ok else "FAIL: ") + what, flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok


def start_server(build, config_path):
    p = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "web-serve"), "--port",
                          "0", "--dir", build, "--config", config_path, "--quiet"],
                         stdout=subprocess.PIPE, text=True)
    line = p.stdout.readline()
    if "http://127.0.0.1:" not in line:
        p.kill()
        raise RuntimeError("web-serve did not start: " + line)
    port = int(line.rsplit(":", 1)[1].strip("/\n"))
    return p, port


def loopback_config(port):
    base = f"http://127.0.0.1:{port}"
    return {
        "storePage": f"{base}/store/modique", "developerPage": f"{base}/store/dev",
        "privacyPolicy": f"{base}/privacy", "moreGames": f"{base}/store/dev",
        "catalogueUrl": f"{base}/promo/catalogue.json", "pingAddress": "127.0.0.1",
    }


def start_chromium(profile):
    exe = shutil.which("chromium") or shutil.which("chromium-browser")
    args = [exe, "--headless=new", "--remote-debugging-port=0", f"--user-data-dir={profile}",
            "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-default-apps",
            "--disable-domain-reliability", "--disable-client-side-phishing-detection",
            "--metrics-recording-only", "--no-pings", "--mute-audio",
            "--autoplay-policy=no-user-gesture-required",
            # Nothing leaves the machine: every name but the loopback's fails to resolve.
            "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--window-size=412,732",
            "about:blank"]
    if os.geteuid() == 0:
        args.insert(1, "--no-sandbox")
    p = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         start_new_session=True)
    port_file = os.path.join(profile, "DevToolsActivePort")
    end = time.monotonic() + 30
    while time.monotonic() < end:
        if os.path.exists(port_file):
            with open(port_file) as f:
                first = f.readline().strip()
            if first:
                return p, int(first)
        if p.poll() is not None:
            raise RuntimeError("chromium exited at start")
        time.sleep(0.1)
    raise RuntimeError("chromium gave no DevTools port")


def open_page(port):
    for t in cdp.targets(port):
        if t.get("type") == "page":
            page = cdp.Page(t["webSocketDebuggerUrl"])
            break
    else:
        raise RuntimeError("no page target")
    page.call("Page.enable")
    page.call("Runtime.enable")
    page.call("Emulation.setDeviceMetricsOverride", width=412, height=732, deviceScaleFactor=2,
              mobile=True)
    page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
    return page


LOCATE = """(function(path) {
  if (!window.Module || !Module._modique_web_locate) return null;
  var p = Module._malloc(16);
  var ok = Module.ccall('modique_web_locate', 'number', ['string', 'number'], [path, p]);
  var xy = [Module.HEAPF64[p >> 3], Module.HEAPF64[(p >> 3) + 1]];
  Module._free(p);
  return ok ? xy : null;
})(%s)"""


def locate(page, path):
    return page.eval(LOCATE % json.dumps(path))


def read_int(page, key):
    return page.eval("Module.ccall('modique_web_read_int', 'number', ['string'], [%s])" %
                     json.dumps(key))


def scene_shown(page, name):
    return page.eval("(window.modiqueStats||{scenes:[]}).scenes.some(function(s){return s.name==%s})"
                     % json.dumps(name))


def wait_scene(page, name, seconds):
    page.wait_for("(function(){var s=(window.modiqueStats||{scenes:[]}).scenes;"
                  "return s.length && s[s.length-1].name==%s;})()" % json.dumps(name), seconds,
                  f"screen {name}")


def tap(page, path, mouse=False, seconds=10):
    """A tap where the object is; by mouse, a press and release with no move before them."""
    end = time.monotonic() + seconds
    xy = None
    while time.monotonic() < end and not xy:
        xy = locate(page, path)
        if not xy:
            time.sleep(0.1)
    if not xy:
        raise TimeoutError(f"{path} not on screen within {seconds} s")
    x, y = xy
    print(f"  tap {path} at ({x:.0f}, {y:.0f}){' by mouse' if mouse else ''}", flush=True)
    if mouse:
        page.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left",
                  clickCount=1)
        page.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left",
                  clickCount=1)
    else:
        page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def appears(page, path, seconds=8):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if locate(page, path):
            return True
        time.sleep(0.1)
    return False


def frame_times(page, count=240):
    return page.eval("""new Promise(function(done) {
      var t = [], last = null;
      function f(now) {
        if (last !== null) t.push(now - last);
        last = now;
        if (t.length < %d) requestAnimationFrame(f); else done(t);
      }
      requestAnimationFrame(f);
    })""" % count, await_promise=True)


RAF_WATCH = """window.modiqueWatch = (function() {
  var longest = 0, last = null, on = true;
  function f(now) {
    if (last !== null) longest = Math.max(longest, now - last);
    last = now;
    if (on) requestAnimationFrame(f);
  }
  requestAnimationFrame(f);
  return {stop: function() { on = false; return longest; }};
})()"""


def longest_frame(page, seconds):
    page.eval(RAF_WATCH)
    time.sleep(seconds)
    return page.eval("window.modiqueWatch.stop()")


def console_lines(page):
    lines = []
    for e in page.events:
        if e["method"] == "Runtime.consoleAPICalled":
            lines.append(" ".join(str(a.get("value", a.get("description", "")))
                                  for a in e["params"]["args"]))
        elif e["method"] == "Runtime.exceptionThrown":
            d = e["params"]["exceptionDetails"]
            lines.append("exception: " + d.get("exception", {}).get("description", d["text"]))
    return lines


def saved(page, seconds=10):
    page.wait_for("window.modiqueStats && modiqueStats.saved()", seconds, "the IndexedDB write")


def play(run, page, url, stop_server):
    out = run.out
    page.call("Page.navigate", url=url)
    first = page.wait_for("window.modiqueStats && modiqueStats.firstFrameMs", 120, "first frame")
    wait_scene(page, HUB, 60)
    hub_ms = page.eval("modiqueStats.scenes.filter(function(s){return s.name==%s})[0].ms"
                       % json.dumps(HUB))
    run.report["first_frame_ms"] = round(first)
    run.report["hub_ms"] = round(hub_ms)
    run.check(True, f"boots to the event hub (first frame {first:.0f} ms, hub {hub_ms:.0f} ms)")
    time.sleep(1.5)
    page.screenshot(os.path.join(out, "hub.png"))

    # A second tab of the same origin is told the game is open elsewhere.
    second = page.call("Target.createTarget", url=url)["targetId"]
    time.sleep(3)
    other = [t for t in cdp.targets(run.devtools_port) if t.get("id") == second][0]
    p2 = cdp.Page(other["webSocketDebuggerUrl"])
    text = p2.eval("document.getElementById('status').textContent")
    p2.close()
    page.call("Target.closeTarget", targetId=second)
    run.check("already open" in (text or ""), f"a second tab is refused ({text!r})")

    tap(page, "Start")
    wait_scene(page, DRESSUP, 30)
    run.check(True, "the tutorial's entry opens the dress-up screen")
    time.sleep(2)
    tap(page, "Canvas/DescriptionPanel/Card/Startbtn")
    time.sleep(2.5)
    tap(page, "Canvas/TutorialHand/Step0")
    run.check(appears(page, "Canvas/TutorialHand/Step1"),
              "a tap dresses the model (the tutorial moves to the shoes)")
    time.sleep(0.5)
    tap(page, "Canvas/TutorialHand/Step1", mouse=True)
    run.check(appears(page, "Canvas/TutorialHand/Step2"),
              "a mouse click with no hover before it reaches the game")
    page.screenshot(os.path.join(out, "dressup.png"))
    times = frame_times(page)
    run.report["dressup_frame_ms"] = {
        "median": round(statistics.median(times), 2),
        "p95": round(sorted(times)[int(len(times) * 0.95)], 2),
        "max": round(max(times), 2), "frames": len(times),
        "fps": round(1000 / statistics.mean(times), 1)}
    time.sleep(0.5)
    tap(page, "Canvas/TutorialHand/Step2")
    # The final look: the model zooms out and the final-look bar comes up with the judges' step.
    appears(page, "Canvas/TutorialHand/Step3", 10)
    time.sleep(0.5)
    downloads_before = page.eval("modiqueStats.downloads.length")
    tap(page, "Canvas/SemiFinalGrid/TakeImg")
    run.check(appears(page, "PermissionPopUp", 10), "the gallery save asks for the album first")
    page.screenshot(os.path.join(out, "permission.png"))
    tap(page, "AllowBtn")
    page.wait_for("modiqueStats.downloads.length > %d" % downloads_before, 15, "gallery download")
    d = page.eval("modiqueStats.downloads[modiqueStats.downloads.length-1]")
    run.check(d["size"] > 10000 and d["name"].endswith(".png"),
              f"the gallery save downloads the picture ({d['name']}, {d['size']} bytes)")
    time.sleep(3)
    # The longest frame interval while the capture is grabbed, encoded and shown, against the
    # longest of as long a quiet spell just before it.
    quiet = longest_frame(page, 1.5)
    page.eval(RAF_WATCH)
    tap(page, "Canvas/SemiFinalGrid/Camera")
    run.check(appears(page, "ImagePanel", 15), "the camera opens the capture panel")
    time.sleep(1)
    during = page.eval("window.modiqueWatch.stop()")
    run.report["capture_longest_frame_ms"] = round(during, 1)
    run.report["quiet_longest_frame_ms"] = round(quiet, 1)
    run.report["capture_over_quiet"] = round(during / quiet, 2) if quiet else None
    page.screenshot(os.path.join(out, "capture.png"))
    tap(page, "CrossBtn")
    time.sleep(1)
    time.sleep(2)
    tap(page, "Canvas/TutorialHand/Step3", seconds=15)
    time.sleep(3)
    page.screenshot(os.path.join(out, "verdict.png"))
    unlocked = read_int(page, "FreeEvent2")
    run.check(unlocked == 1, "the confirmed look unlocks the next event")

    # The chest: the interstitial paced at it is closed, then "No thanks" pays the reward.
    if appears(page, "AdInterstitialClose", 10):
        page.screenshot(os.path.join(out, "interstitial.png"))
        tap(page, "AdInterstitialClose")
    run.check(appears(page, "Canvas/ChestPanle/NothanksBtn", 15), "the level-end chest opens")
    time.sleep(1)
    page.screenshot(os.path.join(out, "chest.png"))
    tap(page, "Canvas/ChestPanle/NothanksBtn")
    page.wait_for("Module.ccall('modique_web_read_int', 'number', ['string'], ['TotalCoins']) > 0",
                  10, "the chest's coins")
    coins = read_int(page, "TotalCoins")
    run.check(coins > 0, f"the chest pays its reward ({coins} coins)")
    saved(page)

    # The tab reloads: the store comes back from IndexedDB.
    page.call("Page.reload", ignoreCache=False)
    time.sleep(0.5)
    page.wait_for("window.modiqueStats && modiqueStats.firstFrameMs", 120, "first frame again")
    wait_scene(page, HUB, 60)
    run.report["reload_first_frame_ms"] = round(page.eval("modiqueStats.firstFrameMs"))
    run.report["reload_hub_ms"] = round(page.eval(
        "modiqueStats.scenes.filter(function(s){return s.name==%s})[0].ms" % json.dumps(HUB)))
    time.sleep(1.5)
    page.screenshot(os.path.join(out, "hub-reloaded.png"))
    run.check(read_int(page, "TotalCoins") == coins, f"after a reload the coins are {coins}")
    run.check(read_int(page, "FreeEvent2") == 1, "after a reload FreeEvent2 is still unlocked")
    run.check(read_int(page, "TutorialCompleted") == 1, "after a reload the tutorial is done")

    # The server goes away: the service worker's copy starts the game with no network.
    workers = page.eval("navigator.serviceWorker.getRegistrations().then(function(r){"
                        "return r.length;})", await_promise=True)
    run.check(workers == 1, "the page has put its service worker in place")
    stop_server()
    page.call("Page.reload", ignoreCache=False)
    time.sleep(0.5)
    page.wait_for("window.modiqueStats && modiqueStats.firstFrameMs", 120, "first frame offline")
    wait_scene(page, HUB, 60)
    time.sleep(1.5)
    page.screenshot(os.path.join(out, "hub-offline.png"))
    run.check(read_int(page, "TotalCoins") == coins,
              f"with the server gone the game starts from its cached copy ({coins} coins)")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build-web"))
    ap.add_argument("--out", default=None)
    a = ap.parse_args()
    out = a.out or os.path.join(a.build, "browser-test")
    os.makedirs(out, exist_ok=True)
    run = Run(out)
    work = tempfile.mkdtemp(prefix="modique-browser-")
    config_path = os.path.join(work, "config.json")
    with open(config_path, "w") as f:
        f.write("{}")
    server = chromium = page = None
    try:
        server, port = start_server(a.build, config_path)
        with open(config_path, "w") as f:
            json.dump(loopback_config(port), f)
        chromium, run.devtools_port = start_chromium(os.path.join(work, "profile"))
        page = open_page(run.devtools_port)
        page.call("Page.setDownloadBehavior", behavior="allow", downloadPath=out)
        def stop_server():
            server.terminate()
            server.wait(10)

        play(run, page, f"http://127.0.0.1:{port}/index.html", stop_server)
    except Exception as e:  # noqa: BLE001 - any fault of the run is a failed check
        run.check(False, f"{type(e).__name__}: {e}")
        if page:
            try:
                page.screenshot(os.path.join(out, "failure.png"))
                run.report["page_status"] = page.eval(
                    "document.getElementById('status').textContent")
                frames = page.eval("modiqueStats.frames")
                time.sleep(1)
                run.report["frames_in_last_second"] = page.eval("modiqueStats.frames") - frames
                run.report["console"] = console_lines(page)[-60:]
                run.report["log"] = page.eval(
                    "Module.FS.readFile('/data/modique.log', {encoding: 'utf8'})"
                    ".split('\\n').slice(-40)")
            except Exception:  # noqa: BLE001
                pass
    finally:
        if page:
            page.close()
        if chromium:
            os.killpg(chromium.pid, signal.SIGTERM)
            try:
                chromium.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(chromium.pid, signal.SIGKILL)
        if server and server.poll() is None:
            server.terminate()
            server.wait(10)
        shutil.rmtree(work, ignore_errors=True)
    with open(os.path.join(out, "report.json"), "w") as f:
        json.dump(run.report, f, indent=1)
    print(json.dumps(run.report))
    print(f"{run.passed} passed, {run.failed} failed")
    return 1 if run.failed else 0


if __name__ == "__main__":
    sys.exit(main())
