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

  quandrel_page_width: function() {
    return Math.max(1, window.innerWidth | 0);
  },
  quandrel_page_height: function() {
    return Math.max(1, window.innerHeight | 0);
  },
  // Tells the page the game is open, and where (for the exported functions).
  quandrel_announce: function(game) {
    Module.quandrelGame = game;
    if (Module.onGameOpen) Module.onGameOpen();
  },

  // The game is over (back pressed twice, or a seeded race ended): the page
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
  quandrel_storage_mount__deps: ['$FS', '$IDBFS'],
  quandrel_storage_mount: function(pathPtr) {
    const path = UTF8ToString(pathPtr);
    const storage = Module.quandrelStorage =
        { ready: false, queued: false, busy: false, again: false };
    const run = () => {
      storage.queued = false;
      if (storage.busy) {
        storage.again = true;
        return;
      }
      storage.busy = true;
      FS.syncfs(false, (error) => {
        if (error) console.warn('quandrel: storing the data folder failed: ' + error);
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
    // Every way a file under the folder changes ends in one of these calls.
    const watch = (name, touches) => {
      const call = FS[name];
      FS[name] = function() {
        const changes = touches.apply(null, arguments);
        const result = call.apply(FS, arguments);
        if (changes) store();
        return result;
      };
    };
    const O_ACCMODE = 3;  // written through: O_WRONLY or O_RDWR
    watch('close', (stream) => inside(stream.path) && (stream.flags & O_ACCMODE) !== 0);
    watch('rename', (from, to) => inside(from) || inside(to));
    watch('unlink', inside);
    watch('rmdir', inside);
    // Leaving cannot wait for the frame to end.
    addEventListener('pagehide', () => storage.ready && run());
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden' && storage.ready) run();
    });
    FS.syncfs(true, (error) => {
      if (error) console.warn('quandrel: reading the stored data folder failed: ' + error);
      storage.ready = true;
    });
  },
  quandrel_storage_ready: function() {
    return Module.quandrelStorage && Module.quandrelStorage.ready ? 1 : 0;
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
