// Pieces of emscripten's runtime that SDL's audio calls from its inline scripts:
// the audio context resumed at the first tap or key, and calls back into the
// mixer. Linked in by quandrel_runtime_deps(), which the page calls once.
mergeInto(LibraryManager.library, {
  quandrel_runtime_deps__deps: ['$autoResumeAudioContext', '$dynCall'],
  quandrel_runtime_deps: function() {},
});
