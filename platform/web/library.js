// The page's side of the web platform (platform/web/*.cpp), linked with --js-library.
mergeInto(LibraryManager.library, {
  modique_web_vibrate: function(ms) {
    if (navigator.vibrate) navigator.vibrate(ms);
  },

  modique_web_open: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  modique_web_download__deps: ['$modiqueWebBlob'],
  modique_web_download: function(name, png, size) {
    modiqueWebBlob.download(UTF8ToString(name), modiqueWebBlob.png(png, size));
  },

  modique_web_share__deps: ['$modiqueWebBlob'],
  modique_web_share: function(name, png, size, text) {
    var fileName = UTF8ToString(name) || 'modique.png';
    var message = UTF8ToString(text);
    var blob = size > 0 ? modiqueWebBlob.png(png, size) : null;
    var file = null;
    try {
      if (blob) file = new File([blob], fileName, {type: 'image/png'});
    } catch (e) {}
    var data = file ? {files: [file], text: message} : {text: message};
    if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
      navigator.share(data).catch(function(e) {
        // Closing the sheet is an answer; anything else falls back to the download.
        if (e && e.name !== 'AbortError' && blob) modiqueWebBlob.download(fileName, blob);
      });
    } else if (blob) {
      modiqueWebBlob.download(fileName, blob);
    }
  },

  $modiqueWebBlob: {
    png: function(ptr, size) {
      return new Blob([HEAPU8.slice(ptr, ptr + size)], {type: 'image/png'});
    },
    download: function(name, blob) {
      var a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function() { URL.revokeObjectURL(a.href); }, 60000);
      if (Module.onDownload) Module.onDownload(name, blob.size);
    },
  },

  modique_web_online: function() {
    return navigator.onLine === false ? 0 : 1;
  },

  modique_web_wake_lock: function(on) {
    if (Module.setWakeLock) Module.setWakeLock(!!on);
  },

  modique_web_base_url__deps: ['malloc'],
  modique_web_base_url: function() {
    var url = new URL('.', document.baseURI).href;
    var size = lengthBytesUTF8(url) + 1;
    var ptr = _malloc(size);
    stringToUTF8(url, ptr, size);
    return ptr;
  },

  // SDL's audio callback calls dynCall, which nothing else of ours pulls in.
  modique_web_after_frame__deps: ['$dynCall'],
  modique_web_after_frame: function() {
    if (Module.afterFrame) Module.afterFrame();
  },

  modique_web_closed: function() {
    if (Module.onClosed) Module.onClosed();
  },
});
