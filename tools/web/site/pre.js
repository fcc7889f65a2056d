// The page's side of the game, run inside the compiled module before main(): the data folder on
// IndexedDB, the picture cache on IndexedDB beside it, one tab per profile, the back button, sound after the first touch, share, the end
// of the game, and the frame timer. The C++ side calls the Module.fw* hooks.
(function () {
  'use strict';
  const DATA = '/data';
  // Rasterized pictures kept between visits (the game's raster cache, in /cache/pictures): an
  // IndexedDB database of its own, so that the data folder's saves never carry them.
  const CACHE = '/cache';
  // A picture cache's copy starts this many frames after its last change (a new screen writes
  // several pictures over a few frames), and only while the data folder has nothing to save.
  const PICTURE_SYNC_FRAMES = 30;
  const test = window.fernwickTest || {};  // set by the browser tests before the page loads
  // The loading path's steps, for tools/web/measure.py: performance.getEntriesByType('mark').
  const mark = (name) => performance.mark && performance.mark('fw-' + name);
  mark('script');

  const status = (window.fernwick = {
    changes: 0,  // changes made to the data folder
    saved: 0,  // of them, how many IndexedDB holds
    syncs: 0,
    firstFrame: 0,  // performance.now() when the first frame was drawn
    frameTimes: [],  // ms inside each main-loop callback (the last 4096)
    shared: null,
    ended: false,
    savedAll: () => status.saved === status.changes,
    pictureChanges: 0,  // changes made to the picture cache
    picturesSaved: 0,  // of them, how many IndexedDB holds
    pictureSyncs: 0,
    // SVG pictures rasterized so far (the others came from the picture cache)
    rasterized: () => (Module._fw_web_pictures_rasterized ? Module._fw_web_pictures_rasterized() : -1),
    // texts made with the font so far (the others came from memory or from the picture cache)
    rendered: () => (Module._fw_web_texts_rendered ? Module._fw_web_texts_rendered() : -1),
  });

  Module.canvas = document.getElementById('canvas');

  // Making the drawing context and turning its extensions on takes a good part of the first
  // frame; the page does it while the module is still being fetched and compiled, with the
  // settings that the game's window asks for (SDL's: no alpha, a depth buffer, no stencil, no
  // antialiasing), and the module takes it over (GL_PREINITIALIZED_CONTEXT).
  // The data folder's lock (below) is asked for first, as it waits on the browser.
  setTimeout(() => {
    if (Module.calledRun) return;
    askForLock();
    fetchPictureCache();
    const gl = Module.canvas.getContext('webgl', { alpha: false, depth: true, stencil: false, antialias: false });
    if (!gl) return;
    // The same extensions as the module's own start turns on.
    for (const name of gl.getSupportedExtensions() || [])
      if (!name.includes('lose_context') && !name.includes('debug')) gl.getExtension(name);
    Module.preinitializedWebGLContext = gl;
    mark('canvas');
  }, 0);
  Module.print = (t) => console.log(t);
  Module.printErr = (t) => console.warn(t);

  const args = ['--data-dir', DATA];
  if (test.scene) args.push('--scene', String(test.scene));
  if (test.seed !== undefined) args.push('--seed', String(test.seed));
  if (test.fixedFps) args.push('--fixed-fps', String(test.fixedFps));
  if (test.input) args.push('--input', '/tmp/input.txt');
  Module.arguments = args;

  function show(id) {
    const el = document.getElementById(id);
    if (el) el.hidden = false;
  }

  // Every change under the data folder is counted (the file system's calls are wrapped: this
  // emscripten tells of changes only in its debugging build); the frame's end saves them. The
  // picture cache's changes are counted apart (a picture read is one too: its time tells the
  // cache's budget which pictures are in use).
  let lastPictureChange = 0;  // the frame of the picture cache's last change
  function watchDataFolder() {
    const under = (folder) => (path) => path === folder || String(path).startsWith(folder + '/');
    const inData = under(DATA), inCache = under(CACHE);
    const wrap = (name, pathsOf) => {
      const original = FS[name];
      FS[name] = function () {
        const result = original.apply(this, arguments);
        const paths = pathsOf(arguments);
        if (paths.some(inData)) status.changes++;
        if (cacheRead && paths.some(inCache)) {
          status.pictureChanges++;
          lastPictureChange = status.frames || 0;
        }
        return result;
      };
    };
    const streamPath = (a) => [a[0] && a[0].path];
    const firstPath = (a) => [a[0]];
    wrap('write', streamPath);
    wrap('ftruncate', (a) => [FS.getStream(a[0]) && FS.getStream(a[0]).path]);
    wrap('truncate', firstPath);
    wrap('mkdir', firstPath);
    wrap('rmdir', firstPath);
    wrap('unlink', firstPath);
    wrap('rename', (a) => [a[0], a[1]]);
    wrap('utime', firstPath);
  }

  // One sync of the data folder at a time. IDBFS writes all the files that differ in one
  // IndexedDB transaction: a tab closed during it keeps the old folder or the new one, never a
  // mix. A frame's changes are complete when it ends (the game has no threads), so a sync never
  // sees half of a change. The game is told which of its changes each copy holds, and when the
  // copy has ended: its screens say that a play or a purchase is saved only then.
  // Each folder is copied on its own (FS.syncfs would copy every mount): the data folder's copy
  // never waits for pictures, and the pictures' copy never starts while the data folder's runs.
  const mountOf = (folder) => FS.lookupPath(folder).node.mount;
  let syncing = false;
  function save() {
    if (syncing || status.saved === status.changes) return;
    syncing = true;
    const upTo = status.changes;
    const gameUpTo = Module._fw_web_save_begin ? Module._fw_web_save_begin() : 0;
    IDBFS.syncfs(mountOf(DATA), false, (err) => {
      syncing = false;
      status.syncs++;
      if (err) console.warn('fernwick: saving the data folder failed: ' + err);
      else status.saved = Math.max(status.saved, upTo);
      if (Module._fw_web_save_done) Module._fw_web_save_done(gameUpTo, err ? 0 : 1);
      // A game that has ended has no more frames to start the pictures' copy.
      if (status.ended) savePictures();
    });
  }
  // The picture cache, once its changes have settled and the data folder is saved. A copy that
  // fails only costs the next visit some rasterizing; the next change tries again.
  let picturesSyncing = false;
  function savePictures() {
    if (picturesSyncing || syncing || status.saved !== status.changes) return;
    if (status.picturesSaved === status.pictureChanges) return;
    picturesSyncing = true;
    const upTo = status.pictureChanges;
    IDBFS.syncfs(mountOf(CACHE), false, (err) => {
      picturesSyncing = false;
      status.pictureSyncs++;
      if (err) console.warn('fernwick: saving the picture cache failed: ' + err);
      else status.picturesSaved = Math.max(status.picturesSaved, upTo);
      if (status.ended) savePictures();
    });
  }
  window.addEventListener('beforeunload', (e) => {
    if (status.saved !== status.changes) {
      save();
      e.preventDefault();
      e.returnValue = '';
    }
  });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') save();
  });

  let frameStart = 0;
  let backHeld = 0;
  let firstCallback = true;
  Module.fwFrameStart = () => {
    if (firstCallback && test.fast) {
      // A test's play: frames as fast as the page can run them (the game's clock is fixed).
      _emscripten_set_main_loop_timing(0 /* EM_TIMING_SETTIMEOUT */, 0);
    }
    if (firstCallback) mark('first-callback');
    firstCallback = false;
    status.frames = (status.frames || 0) + 1;
    // A test holds the game after a frame of its choice, acts on the page, and resumes it.
    if (test.holdAfter === status.frames) {
      Module.pauseMainLoop();
      status.held = true;
    }
    frameStart = performance.now();
  };
  status.resume = () => {
    status.held = false;
    Module.resumeMainLoop();
  };
  // A test may also hold the game at the end of the next frame that changes the player's record
  // (status.holdOnChange = true), once that frame's save has begun.
  let lastChange = 0;
  Module.fwFrameEnd = () => {
    const now = performance.now();
    if (!status.firstFrame) {
      status.firstFrame = now;
      status.rasterizedAtFirstFrame = status.rasterized();
      status.renderedAtFirstFrame = status.rendered();
      mark('first-frame');
      if (window.fernwickKeepOffline) setTimeout(window.fernwickKeepOffline, 0);
    }
    status.frameTimes.push(now - frameStart);
    if (backHeld && --backHeld === 0) Module._fw_web_back(0);
    if (status.frameTimes.length > 4096) status.frameTimes.shift();
    save();
    if (status.frames - lastPictureChange >= PICTURE_SYNC_FRAMES) savePictures();
    const change = Module._fw_web_save_begin ? Module._fw_web_save_begin() : 0;
    if (status.holdOnChange && change > lastChange) {
      status.holdOnChange = false;
      Module.pauseMainLoop();
      status.held = true;
    }
    lastChange = change;
  };
  Module.fwGameEnded = () => {
    status.ended = true;
    save();
    savePictures();
    show('closed');
  };

  Module.fwShareFile = (path, mime, text, subject) => {
    const data = FS.readFile(path);
    const name = path.split('/').pop();
    const file = new File([data], name, { type: mime || 'application/octet-stream' });
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      status.shared = { name, size: data.length, how: 'share' };
      navigator.share({ files: [file], text: text, title: subject }).catch(() => {});
      return;
    }
    status.shared = { name, size: data.length, how: 'download' };
    const url = URL.createObjectURL(file);
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  };

  // The back button goes back in the page's history: an entry of our own is kept on top, and
  // each step back is the game's back key.
  function watchBackButton() {
    history.pushState({ fernwick: true }, '');
    window.addEventListener('popstate', () => {
      if (status.ended) return;
      Module._fw_web_back(1);
      backHeld = 2;  // let go after the next whole frame
      status.backs = (status.backs || 0) + 1;
      history.pushState({ fernwick: true }, '');
    });
  }

  // Browsers let sound start only after a gesture.
  function resumeSound() {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  for (const type of ['pointerdown', 'touchend', 'keydown'])
    window.addEventListener(type, resumeSound, { capture: true });

  Module.preRun = Module.preRun || [];
  // The runtime starts once the module is instantiated. (emscripten runs these callbacks last
  // one first: this one before the packed assets are copied in, the one put first after it.)
  Module.preRun.unshift(() => mark('assets'));
  // The data folder is read once this tab holds the profile's lock, so that it never starts from
  // a copy older than the last save of a tab that had the game open. The lock is asked for while
  // the module is still being fetched and compiled; the folder is read when the runtime starts
  // (the file system writes into the module's memory), or once the lock comes if that is later.
  // The picture cache is read at the same time, from its own database. main() needs only the data
  // folder; the first frame, which draws the pictures, waits for the picture cache too.
  let lockHeld = false, runtimeStarting = false, dataRead = false;
  let cacheRead = false, waitingForCache = false;
  function readDataFolder() {
    if (!lockHeld || !runtimeStarting || dataRead) return;
    dataRead = true;
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    FS.mkdir(CACHE);
    FS.mount(IDBFS, {}, CACHE);
    const cacheIn = (err) => {
      if (err) console.warn('fernwick: reading the picture cache failed: ' + err);
      mark('picture-cache');
      cacheRead = true;
      if (waitingForCache) {
        waitingForCache = false;
        Module.resumeMainLoop();
      }
    };
    // Fetched while the module loaded (fetchPictureCache), or else read now.
    if (!cacheFetch) IDBFS.syncfs(mountOf(CACHE), true, cacheIn);
    else cacheFetch.then(
      (entries) => {
        storePictureCache(entries);
        cacheIn(null);
      },
      () => IDBFS.syncfs(mountOf(CACHE), true, cacheIn)
    );
    IDBFS.syncfs(mountOf(DATA), true, (err) => {
      if (err) console.warn('fernwick: reading the data folder failed: ' + err);
      // A test's data folder: {path under the folder: base64 content}.
      // (No destructuring in loops: emscripten 3.1.6's minifier breaks it.)
      const files = test.files || {};
      Object.keys(files).forEach((path) => {
        const full = DATA + '/' + path;
        FS.mkdirTree(full.slice(0, full.lastIndexOf('/')));
        FS.writeFile(full, Uint8Array.from(atob(files[path]), (c) => c.charCodeAt(0)));
        status.changes++;
      });
      watchDataFolder();
      mark('data-folder');
      removeRunDependency('fernwick-data');
    });
  }
  // The picture cache's entries, fetched from IndexedDB while the module is fetched and compiled
  // (they need no lock: a cache that another tab changes meanwhile only costs some rasterizing),
  // as IDBFS keeps them: {path: {timestamp, mode, contents}}, a folder without contents.
  let cacheFetch = null;
  function fetchPictureCache() {
    if (cacheFetch) return;
    cacheFetch = new Promise((resolve, reject) => {
      IDBFS.getDB(CACHE, (err, db) => {
        if (err) return reject(err);
        try {
          const store = db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME);
          const keys = store.getAllKeys(), values = store.getAll();
          values.onsuccess = () => resolve({ keys: keys.result, values: values.result });
          values.onerror = () => reject(values.error);
        } catch (e) {
          reject(e);
        }
        return undefined;
      });
    });
  }
  // Puts them in the mounted folder with IDBFS's own step of its read (folders before their
  // files), so that its next copy finds them unchanged.
  function storePictureCache(entries) {
    const order = entries.keys.map((key, i) => i).sort((a, b) => (entries.keys[a] < entries.keys[b] ? -1 : 1));
    order.forEach((i) => {
      const path = entries.keys[i];
      if (!String(path).startsWith(CACHE + '/')) return;
      IDBFS.storeLocalEntry(path, entries.values[i], (err) => {
        if (err) console.warn('fernwick: a picture cache entry could not be read: ' + err);
      });
    });
  }
  let lockAsked = false;
  function askForLock() {
    if (lockAsked) return;
    lockAsked = true;
    // The browser's counterpart of the data-folder lock: a second tab of the same site says that
    // the game is open elsewhere, and starts by itself once the other tab has gone (a reload's
    // old page lets go a moment after the new one asks).
    if (!(navigator.locks && navigator.locks.request)) {
      lockHeld = true;
      return;
    }
    const hold = () => {
      status.elsewhere = false;
      const el = document.getElementById('elsewhere');
      if (el) el.hidden = true;
      mark('lock');
      lockHeld = true;
      readDataFolder();
      return new Promise(() => {});  // held as long as the page lives
    };
    navigator.locks.request('fernwick-data', { ifAvailable: true }, (lock) => {
      if (lock) return hold();
      status.elsewhere = true;
      show('elsewhere');
      navigator.locks.request('fernwick-data', hold);
      return undefined;
    });
  }
  Module.preRun.push(() => {
    mark('instantiated');
    if (test.input) FS.writeFile('/tmp/input.txt', String(test.input));
    addRunDependency('fernwick-data');
    runtimeStarting = true;
    askForLock();
    fetchPictureCache();
    readDataFolder();
    watchBackButton();
  });
  const ready = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = () => {
    mark('main');
    if (ready) ready();
  };
  Module.postRun = Module.postRun || [];
  Module.postRun.push(() => {
    mark('main-returned');
    if (!cacheRead) {
      waitingForCache = true;
      Module.pauseMainLoop();
    }
  });
})();
