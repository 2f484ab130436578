// The browser side of the web backends, linked into the page with --js-library.
// Every function here is called from the game's thread (a frame); none calls
// back into the game: what the browser finishes later waits in a table the
// game polls.
mergeInto(LibraryManager.library, {
  // What SDL's audio calls from its inline scripts: the audio context resumed
  // at the first tap or key, and calls back into the mixer.
  quandrel_runtime_deps__deps: ['$autoResumeAudioContext', '$dynCall'],
  quandrel_runtime_deps: function() {},

  // ---- The page (BrowserGame).

  // The pixel density SDL sizes the canvas by: the screen's, but at most the
  // ratio the page's resolution keeper chose (Module.quandrelResolution, at
  // most 2, lowered while frames run long). Filling pixels is where a phone's
  // frame time goes; above 2x a phone's screen shows no more detail.
  emscripten_get_device_pixel_ratio: function() {
    const screen = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    const chosen = Module.quandrelResolution ? Module.quandrelResolution.ratio : 2;
    return Math.min(screen, chosen);
  },

  // The canvas's box (the page inside its safe area), CSS px.
  quandrel_page_width: function() {
    return Math.max(1, Module.canvas.getBoundingClientRect().width | 0);
  },
  quandrel_page_height: function() {
    return Math.max(1, Module.canvas.getBoundingClientRect().height | 0);
  },
  // Tells the page the game is open, and where (for the exported functions).
  quandrel_announce: function(game) {
    Module.quandrelGame = game;
    if (Module.onGameOpen) Module.onGameOpen();
  },

  // The game is over (a seeded race ended; back never ends it): the page
  // says so over its last frame.
  quandrel_ended: function() {
    if (Module.onGameEnd) Module.onGameEnd();
  },

  // ---- Clips (BrowserClipMaker).
  // Module.quandrelClips.state: 0 idle, 1 saving, 2 saved, 3 failed, 4 cancelled.

  // Starts recording the canvas, and the game's sound where SDL plays it, for
  // the part that begins now; a recording of the part before is dropped.
  // 0 when the browser has no recorder (the state says failed).
  quandrel_clip_begin: function() {
    const clips = Module.quandrelClips || (Module.quandrelClips = { state: 0, recorder: null });
    if (clips.recorder && clips.recorder.state !== 'inactive') {
      clips.recorder.onstop = null;
      clips.recorder.stop();
    }
    clips.recorder = null;
    if (clips.state !== 1) clips.state = 0;
    if (typeof MediaRecorder === 'undefined' || !Module.canvas || !Module.canvas.captureStream)
      return 0;
    const stream = Module.canvas.captureStream(30);
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audio && sdl.audio.scriptProcessorNode) {
      if (!clips.sound) {
        clips.sound = sdl.audioContext.createMediaStreamDestination();
        sdl.audio.scriptProcessorNode.connect(clips.sound);
      }
      clips.sound.stream.getAudioTracks().forEach((track) => stream.addTrack(track));
    }
    const type = ['video/webm;codecs=vp9,opus', 'video/webm;codecs=vp8,opus', 'video/webm']
        .find((t) => MediaRecorder.isTypeSupported(t));
    const recorder = new MediaRecorder(stream, type ? { mimeType: type } : {});
    recorder.quandrelChunks = [];
    recorder.ondataavailable = (event) => {
      if (event.data && event.data.size) recorder.quandrelChunks.push(event.data);
    };
    recorder.start(1000);
    clips.recorder = recorder;
    return 1;
  },

  // Ends the part's recording and downloads it as `name` once the browser
  // has handed over the last of it.
  quandrel_clip_save: function(namePtr) {
    const name = UTF8ToString(namePtr);
    const clips = Module.quandrelClips || (Module.quandrelClips = { state: 0, recorder: null });
    const recorder = clips.recorder;
    if (!recorder || recorder.state === 'inactive') {
      clips.state = 3;
      return 0;
    }
    clips.recorder = null;
    clips.state = 1;
    recorder.onstop = () => {
      if (clips.state !== 1) return;  // cancelled meanwhile
      const blob = new Blob(recorder.quandrelChunks, { type: 'video/webm' });
      const url = URL.createObjectURL(blob);
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      clips.state = 2;
    };
    recorder.stop();
    return 1;
  },

  quandrel_clip_state: function() {
    return Module.quandrelClips ? Module.quandrelClips.state : 0;
  },

  // A download not handed over yet is dropped.
  quandrel_clip_cancel: function() {
    const clips = Module.quandrelClips;
    if (clips && clips.state === 1) clips.state = 4;
  },

  // ---- The clipboard (SdlDeviceServices).

  // Copies text with the page's clipboard API. The browser allows it shortly
  // after a tap or a click, which is when the game's buttons copy; a refusal
  // (an insecure page, no permission) is only logged.
  quandrel_copy_text: function(textPtr) {
    const text = UTF8ToString(textPtr);
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      console.warn('quandrel: this page has no clipboard API');
      return;
    }
    navigator.clipboard.writeText(text).catch((error) => {
      console.warn('quandrel: copying to the clipboard failed: ' + error);
    });
  },

  // ---- The data folder (PersistentFolder).

  // Mounts IDBFS at the folder, reads the stored files in, and from then on
  // stores the folder back after every change under it (a file closed after
  // writing, a rename, a removal): one store at a time, and one more after it
  // when a change came in while it ran.
  //
  // IndexedDB stores asynchronously, so a tab closed a few ms after a write
  // (a swipe away just after Next lap) would lose it. Every change is also
  // kept synchronously in localStorage, one key per file, until a store that
  // began after it has finished; the next start lays what is still kept over
  // the files read from IndexedDB.
  quandrel_storage_mount__deps: ['$FS', '$IDBFS'],
  quandrel_storage_mount: function(pathPtr) {
    const path = UTF8ToString(pathPtr);
    const storage = Module.quandrelStorage =
        { ready: false, queued: false, busy: false, again: false, kept: 0 };
    const KEPT = 'quandrel-kept:';
    const keptKeys = () => {
      const keys = [];
      try {
        for (let i = 0; i < localStorage.length; ++i) {
          const key = localStorage.key(i);
          if (key && key.startsWith(KEPT + path + '/')) keys.push(key);
        }
      } catch (error) {}  // no localStorage (an opaque origin): nothing kept
      return keys;
    };
    const toBase64 = (bytes) => {
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    };
    const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    // Keeps file `p` as it is now (null: removed).
    const keep = (p) => {
      let data = null;
      try {
        if (FS.isFile(FS.stat(p).mode)) data = toBase64(FS.readFile(p));
      } catch (error) {}  // gone: kept as removed
      try {
        localStorage.setItem(KEPT + p, JSON.stringify({ stamp: ++storage.kept, data: data }));
      } catch (error) {
        console.warn('quandrel: keeping a copy of ' + p + ' failed: ' + error);
      }
    };
    // After a store that began at `stamps` (key -> stamp): the copies it covered go.
    const forget = (stamps) => {
      for (const key in stamps) {
        try {
          const entry = JSON.parse(localStorage.getItem(key));
          if (entry && entry.stamp === stamps[key]) localStorage.removeItem(key);
        } catch (error) {}
      }
    };
    const run = () => {
      storage.queued = false;
      if (storage.busy) {
        storage.again = true;
        return;
      }
      storage.busy = true;
      const stamps = {};
      for (const key of keptKeys()) {
        try { stamps[key] = JSON.parse(localStorage.getItem(key)).stamp; } catch (error) {}
      }
      FS.syncfs(false, (error) => {
        if (error)
          console.warn('quandrel: storing the data folder failed: ' + error);
        else
          forget(stamps);
        storage.busy = false;
        if (storage.again) {
          storage.again = false;
          run();
        }
      });
    };
    // A frame's changes (a temporary file written, closed and renamed over the
    // old one) are stored together, as soon as the frame is over.
    const store = () => {
      if (!storage.ready || storage.queued) return;
      storage.queued = true;
      setTimeout(run, 0);
    };
    const inside = (p) => typeof p === 'string' && (p === path || p.startsWith(path + '/'));
    try {
      FS.mkdirTree(path);
      FS.mount(IDBFS, {}, path);
    } catch (error) {
      console.warn('quandrel: no browser storage for ' + path + ': ' + error);
      storage.ready = true;
      return;
    }
    // Every way a file under the folder changes ends in one of these calls;
    // `touched` names the files it changed, read once the call is done.
    const watch = (name, touched) => {
      const call = FS[name];
      FS[name] = function() {
        const files = touched.apply(null, arguments).filter(inside);
        const result = call.apply(FS, arguments);
        if (files.length) {
          files.forEach(keep);
          store();
        }
        return result;
      };
    };
    const O_ACCMODE = 3;  // written through: O_WRONLY or O_RDWR
    watch('close', (stream) => ((stream.flags & O_ACCMODE) !== 0 ? [stream.path] : []));
    watch('rename', (from, to) => [from, to]);
    watch('unlink', (p) => [p]);
    const rmdir = FS.rmdir;
    FS.rmdir = function(p) {
      const result = rmdir.apply(FS, arguments);
      if (inside(p)) store();
      return result;
    };
    // Leaving cannot wait for the frame to end.
    addEventListener('pagehide', () => storage.ready && run());
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden' && storage.ready) run();
    });
    FS.syncfs(true, (error) => {
      if (error) console.warn('quandrel: reading the stored data folder failed: ' + error);
      // What the last visit changed after its last finished store.
      let laid = 0;
      for (const key of keptKeys()) {
        const p = key.slice(KEPT.length);
        try {
          const entry = JSON.parse(localStorage.getItem(key));
          storage.kept = Math.max(storage.kept, entry.stamp);
          if (entry.data === null) {
            if (FS.analyzePath(p).exists) FS.unlink(p);
          } else {
            FS.mkdirTree(p.slice(0, p.lastIndexOf('/')));
            FS.writeFile(p, fromBase64(entry.data));
          }
          ++laid;
        } catch (error) {
          console.warn('quandrel: the kept copy of ' + p + ' cannot be laid back: ' + error);
        }
      }
      storage.ready = true;
      if (laid) store();
    });
  },
  quandrel_storage_ready: function() {
    return Module.quandrelStorage && Module.quandrelStorage.ready ? 1 : 0;
  },
  // 1 while a change to the folder waits for its store or is being stored.
  quandrel_storage_pending: function() {
    const storage = Module.quandrelStorage;
    return storage && (storage.queued || storage.busy) ? 1 : 0;
  },

  // ---- HTTP (FetchHttpClient). A request's state: 0 under way, 1 answered,
  // 2 failed, 3 timed out.

  quandrel_fetch_start: function(urlPtr, connectMs, totalMs) {
    const table = Module.quandrelFetches || (Module.quandrelFetches = { next: 1, requests: {} });
    const id = table.next++;
    const abort = new AbortController();
    const state = { code: 0, status: 0, timer: 0, cancel: () => abort.abort() };
    table.requests[id] = state;
    if (typeof fetch !== 'function') {  // node without its fetch: no network
      state.code = 2;
      return id;
    }
    const end = (code, status) => {
      if (state.code !== 0) return;
      state.code = code;
      state.status = status;
      clearTimeout(state.timer);
      abort.abort();
    };
    const started = performance.now();
    // Until the headers arrive the connect limit runs, then what is left of the total.
    state.timer = setTimeout(() => end(3, 0), Math.min(connectMs, totalMs));
    fetch(UTF8ToString(urlPtr), {
      method: 'GET', cache: 'no-store', credentials: 'omit', redirect: 'follow',
      signal: abort.signal,
    }).then((response) => {
      if (state.code !== 0) return;
      clearTimeout(state.timer);
      state.timer = setTimeout(() => end(3, 0),
                               Math.max(1, totalMs - (performance.now() - started)));
      return response.arrayBuffer().then(() => end(1, response.status));
    }).catch(() => end(2, 0));
    return id;
  },
  // The state of request `id`, its HTTP status into *status; a finished
  // request is forgotten once read.
  quandrel_fetch_take: function(id, status) {
    const table = Module.quandrelFetches;
    const state = table && table.requests[id];
    if (!state) return 2;
    if (state.code === 0) return 0;
    HEAP32[status >> 2] = state.status;
    delete table.requests[id];
    return state.code;
  },
  quandrel_fetch_cancel: function(id) {
    const table = Module.quandrelFetches;
    const state = table && table.requests[id];
    if (!state) return;
    state.code = 2;
    state.cancel();
    delete table.requests[id];
  },
});
