// The loading page: one game per origin, the progress bar, the data folder on IndexedDB, the
// service worker, Back, audio, the wake lock. The game's script comes last.
(function() {
  'use strict';
  var cover = document.getElementById('cover');
  var bar = document.getElementById('bar');
  var status = document.getElementById('status');
  var canvas = document.getElementById('canvas');

  // What the page saw, for whoever measures it (the browser test reads it).
  var stats = window.modiqueStats = {
    firstFrameMs: null, scenes: [], frames: 0, flushes: 0, flushErrors: 0, lastFlushMs: 0,
    frameTimes: null, downloads: []
  };

  function say(text) { status.textContent = text; }
  function fail(text) {
    cover.classList.remove('gone');
    document.getElementById('track').style.display = 'none';
    say(text);
  }

  // ---- the data folder: /data on IndexedDB ----
  // Written back after each frame that changed it (a store commit, a capture), and when the
  // page goes away; the log alone waits for the next of those.
  var FS = null;
  var dirty = false, logDirty = false, syncing = false, again = false;
  function touched(path) {
    if (typeof path !== 'string' || path.indexOf('/data/') !== 0) return;
    if (/\/modique\.log$/.test(path)) logDirty = true; else dirty = true;
  }
  function watchWrites() {
    function wrap(name, pathOf) {
      var inner = FS[name];
      FS[name] = function() {
        var result = inner.apply(this, arguments);
        touched(pathOf.apply(null, arguments));
        return result;
      };
    }
    var first = function(p) { return typeof p === 'string' ? p : p && p.path; };
    wrap('write', first);
    wrap('truncate', first);
    wrap('ftruncate', function(fd) { var s = FS.getStream(fd); return s && s.path; });
    wrap('mkdir', first);
    wrap('rmdir', first);
    wrap('unlink', first);
    wrap('rename', function(from, to) { touched(from); return to; });
  }
  function flush() {
    if (!FS) return;
    if (syncing) { again = true; return; }
    dirty = logDirty = false;
    syncing = true;
    var start = performance.now();
    FS.syncfs(false, function(err) {
      syncing = false;
      stats.flushes++;
      stats.lastFlushMs = performance.now() - start;
      if (err) { stats.flushErrors++; console.warn('modique: saving to IndexedDB failed', err); }
      if (again || dirty) { again = false; flush(); }
    });
  }
  // Everything but the log is in IndexedDB.
  stats.saved = function() { return !dirty && !syncing; };
  function flushAll() { if (dirty || logDirty || syncing) { again = syncing; flush(); } }
  window.addEventListener('pagehide', flushAll);
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') flushAll(); else wake();
  });

  // ---- Back: the phone's back gesture walks the history; the game gets it instead ----
  function holdHistory() { history.pushState({modique: true}, ''); }
  window.addEventListener('popstate', function() {
    if (Module._modique_web_back) Module._modique_web_back();
    holdHistory();
  });

  // ---- audio starts on the first tap, as browsers ask ----
  var audioContexts = [];
  // SDL hands its audio context to this (a helper newer emscripten versions carry).
  window.autoResumeAudioContext = function(ctx) { audioContexts.push(ctx); };
  function unlockAudio() {
    audioContexts.forEach(function(ctx) {
      if (ctx.state !== 'running' && ctx.resume) ctx.resume();
    });
  }
  ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function(type) {
    document.addEventListener(type, unlockAudio, {capture: true, passive: true});
  });

  // ---- the screen stays on while the game asks ----
  var wantWake = false, wakeLock = null;
  function wake() {
    if (!wantWake || wakeLock || !navigator.wakeLock || document.visibilityState !== 'visible')
      return;
    navigator.wakeLock.request('screen').then(function(lock) {
      wakeLock = lock;
      lock.addEventListener('release', function() { wakeLock = null; });
    }).catch(function() {});
  }

  function registerWorker() {
    if ('serviceWorker' in navigator && window.isSecureContext)
      navigator.serviceWorker.register('sw.js').catch(function(e) {
        console.warn('modique: no offline copy', e);
      });
  }

  var Module = window.Module = {
    canvas: canvas,
    preRun: [function() {
      FS = Module.FS;
      FS.mkdir('/data');
      FS.mount(FS.filesystems.IDBFS, {}, '/data');
      if (Module.hostConfig) FS.writeFile('/host-config.json', Module.hostConfig);
      Module.addRunDependency('modique-data');
      say('Opening your progress…');
      FS.syncfs(true, function(err) {
        if (err) console.warn('modique: reading IndexedDB failed', err);
        watchWrites();
        Module.removeRunDependency('modique-data');
      });
    }],
    setStatus: function(text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) {
        var done = +m[1], total = +m[2];
        bar.style.width = (total ? Math.min(100, 100 * done / total) : 0) + '%';
        say('Loading pictures and sounds… ' + Math.round(done / 1048576) + ' / ' +
            Math.round(total / 1048576) + ' MB');
      } else if (text) {
        say(text.replace(/\.\.\.$/, '…'));
      }
    },
    afterFrame: function() {
      stats.frames++;
      if (stats.firstFrameMs === null) {
        stats.firstFrameMs = performance.now();
        cover.classList.add('gone');
        canvas.focus();
        registerWorker();
      }
      if (dirty) flush();
    },
    onScene: function(name) { stats.scenes.push({name: name, ms: performance.now()}); },
    onFailed: fail,
    onClosed: function() { fail('Modique has closed. Reload the page to play again.'); },
    onDownload: function(name, size) { stats.downloads.push({name: name, size: size}); },
    setWakeLock: function(on) {
      wantWake = on;
      if (on) wake(); else if (wakeLock) { wakeLock.release(); wakeLock = null; }
    },
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
  };

  function loadGame() {
    holdHistory();
    // A host's own config.json (outbound addresses, ad identifiers) goes over the packaged one.
    fetch('config.json', {cache: 'no-cache'}).then(function(r) {
      return r.ok ? r.text() : null;
    }).catch(function() { return null; }).then(function(text) {
      if (text) Module.hostConfig = text;
      var script = document.createElement('script');
      script.src = 'modique.js';
      script.onerror = function() { fail('The game could not be loaded. Check the connection and reload.'); };
      document.body.appendChild(script);
    });
  }

  // One game per origin: a second tab would share the store behind the first one's back.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('modique-game', {ifAvailable: true}, function(lock) {
      if (!lock) {
        fail('Modique is already open in another tab. Close it there to play here.');
        return null;
      }
      loadGame();
      return new Promise(function() {});  // held while this page lives
    });
  } else {
    loadGame();
  }
})();
