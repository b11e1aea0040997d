// The page side of the browser back end: builds the elements the form asks for and hands the
// browser's events to the form's controls, one at a time.

// The program file: the script that the page loaded, which is known only while it loads.
Module['radixProgramFile'] = typeof document !== 'undefined' && document.currentScript ?
    new URL(document.currentScript.src).pathname : 'radix.js';
Module['radixPage'] = (function () {
  'use strict';
  // What each event asks of a control (the numbers the control's HandleEvent takes).
  var FocusArrived = 1, Click = 2, Typed = 3, TabKey = 4, Later = 5;

  var busy = false;      // a handler runs, or waits for its box to close
  var lastPointer = '';  // 'touch' while a touch press is being handled
  var pressed = null;    // the control a press is on, until the focus it gives has arrived
  var root = null;       // the frame of the main form, the first one made
  var laterQueue = [];   // controls that asked for a Later event
  var editing = false;   // the page itself edits a field, whose input events are its own
  var utf8 = new TextDecoder();

  // The Windows-1251 code page: the browser's own decoder gives the character of each code.
  var fromAnsi = new TextDecoder('windows-1251').decode(new Uint8Array(
      Array.from({length: 256}, function (_, code) { return code; })));
  function ansiCode(character) {
    var code = character.charCodeAt(0);
    if (character.length !== 1) return 63;
    if (code < 0x80) return code;
    var found = fromAnsi.indexOf(character, 0x80);
    return found >= 0 ? found : 63;  // '?' for a character the code page lacks
  }

  // Runs one event in the program. An event that comes while another handler runs (the focus
  // events the program's own focus moves cause, anything while a box waits) is the program's
  // own doing and is not delivered again. Returns the handler's answer, or null while it waits.
  function deliver(control, kind, code) {
    if (busy) return null;
    busy = true;
    var answer = Module['_radix_event'](control, kind, code);
    if (typeof Asyncify !== 'undefined' && Asyncify.currData) {
      Asyncify.whenDone().then(finished);
      return null;
    }
    finished();
    return answer;
  }

  // Once an event is done, the Later events it asked for run, each as an event of its own.
  function finished() {
    busy = false;
    if (laterQueue.length) {
      setTimeout(function () {
        var controls = laterQueue;
        laterQueue = [];
        controls.forEach(function (control) {
          if (busy) laterQueue.push(control);  // after the box that opened meanwhile
          else deliver(control, Later, 0);
        });
      }, 0);
    }
  }

  function controlOf(element) {
    while (element && element !== root) {
      if (element.radixControl) return element;
      element = element.parentElement;
    }
    return null;
  }

  // The 8-bit code a key press types, or -1 for one that types nothing.
  function typedCode(event) {
    var ctrl = event.ctrlKey, alt = event.altKey;
    var altGr = event.getModifierState && event.getModifierState('AltGraph');
    if (event.metaKey || (alt && !ctrl && !altGr)) return -1;
    var control = ctrl && !alt && !altGr;
    switch (event.key) {
    case 'Backspace': return control ? 0x7f : 8;
    case 'Enter': return control ? 10 : 13;
    case 'Escape': return 27;
    }
    if (control) {
      var letter = /^Key([A-Z])$/.exec(event.code || '');
      return letter ? letter[1].charCodeAt(0) - 64 : -1;
    }
    if (event.key.length !== 1 && !(event.key.length === 2 && event.key.codePointAt(0) > 0xffff))
      return -1;
    return ansiCode(event.key);
  }

  // Puts the character a key filter let through (or typed instead) into the field by the
  // browser's own editing, as typing it would: the edit is a step of the field's undo, and
  // assistive technology is told of the selection replaced, not of a new value. A field that no
  // longer has the focus (its handler moved it) gets the text by hand.
  function typeInto(input, code) {
    if (code !== 8 && code < 0x20) return;
    var text = code === 8 ? '' : fromAnsi[code];
    if (document.activeElement === input) {
      editing = true;
      var edited = document.execCommand(code === 8 ? 'delete' : 'insertText', false, text);
      editing = false;
      if (edited) return;
    }
    var start = input.selectionStart, end = input.selectionEnd;
    if (code === 8 && start === end && start > 0) start -= 1;
    input.setRangeText(text, start, end, 'end');
  }

  // A key that a form binds to a control clicks it, wherever the focus is in that form.
  function boundControl(event) {
    var frame = event.target.closest && event.target.closest('.radix-form');
    var keys = frame && frame.radixKeys;
    if (!keys || event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return null;
    return keys[event.key] || null;
  }

  function onKeyDown(event) {
    pressed = null;
    var bound = boundControl(event);
    if (bound) {
      event.preventDefault();
      if (!bound.disabled && !bound.classList.contains('radix-disabled'))
        deliver(bound.radixControl, Click, 0);
      return;
    }
    var element = controlOf(event.target);
    if (!element) return;
    if (event.key === 'Tab' && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      deliver(element.radixControl, TabKey, event.shiftKey ? 1 : 0);
      return;
    }
    if (element.tagName === 'BUTTON') {
      if (event.key === 'Enter') {
        event.preventDefault();
        if (!event.ctrlKey && !event.shiftKey && !event.altKey && !event.metaKey)
          deliver(element.radixControl, Click, 0);
      }
      return;
    }
    if (element.tagName !== 'INPUT') return;
    element.radixKeyHandled = false;
    var typed = typedCode(event);
    if (typed < 0) return;
    var key = deliver(element.radixControl, Typed, typed);
    if (key === typed) {
      // The field types it itself; the path below must not filter it a second time.
      element.radixKeyHandled = true;
      return;
    }
    event.preventDefault();
    if (key) typeInto(element, key);
  }

  // A character typed by an on-screen keyboard comes without a key code; it passes the same filter.
  function onBeforeInput(event) {
    var element = controlOf(event.target);
    if (editing || !element || element.tagName !== 'INPUT' || event.inputType !== 'insertText' ||
        !event.data)
      return;
    if (element.radixKeyHandled) {
      element.radixKeyHandled = false;
      return;
    }
    event.preventDefault();
    Array.from(event.data).forEach(function (character) {
      var typed = ansiCode(character);
      var key = deliver(element.radixControl, Typed, typed);
      if (key) typeInto(element, key);
    });
  }

  // An on-screen keyboard that composes puts its text in before anyone can refuse it; once the
  // composition ends its characters pass the filter, and the field keeps only what it types.
  function onCompositionStart(event) {
    var element = controlOf(event.target);
    if (!element || element.tagName !== 'INPUT') return;
    element.radixBeforeComposition = {value: element.value, start: element.selectionStart,
                                      end: element.selectionEnd};
  }

  function onCompositionEnd(event) {
    var element = controlOf(event.target);
    var before = element && element.radixBeforeComposition;
    if (!before) return;
    element.radixBeforeComposition = null;
    element.value = before.value;
    element.setSelectionRange(before.start, before.end);
    Array.from(event.data || '').forEach(function (character) {
      var key = deliver(element.radixControl, Typed, ansiCode(character));
      if (key) typeInto(element, key);
    });
  }

  function onFocusIn(event) {
    var element = controlOf(event.target);
    if (!element) return;
    var byPress = pressed === element;
    pressed = null;
    deliver(element.radixControl, FocusArrived, byPress ? 1 : 0);
  }

  // Whether a press on the target gives it the focus: an enabled field or key (the form's, or a
  // box's). A press anywhere else (a label, the form's background, the page around the form, a
  // disabled control, whose presses the style lets through to what lies under it) leaves the
  // focus where it is, as on the desktop.
  function takesFocus(target) {
    var focusable = target.closest && target.closest('button, input, select, textarea, a[href], [tabindex]');
    return focusable !== null && focusable !== undefined && !focusable.disabled &&
           !focusable.closest('[aria-hidden="true"]');
  }

  // A press that gives no focus is cancelled, which keeps the focus where it is (a click still
  // follows). The focus a press gives arrives later: at once by mouse, after the touch by touch.
  function onPointerDown(event) {
    lastPointer = event.pointerType || 'mouse';
    if (!takesFocus(event.target)) event.preventDefault();
    var element = controlOf(event.target);
    pressed = element;
    if (element && element.tagName === 'INPUT') {
      // Tapping a field asks for the on-screen keyboard; a keypad key's entry does not.
      element.inputMode = element.radixInputMode;
    }
  }

  // A touch that became a scroll gives no focus.
  function onPointerCancel() {
    pressed = null;
  }

  function onClick(event) {
    var element = controlOf(event.target);
    if (!element || element.disabled || element.tagName === 'INPUT') return;
    deliver(element.radixControl, Click, 0);
  }

  // The designed places and sizes go to the style as properties that the page's style uses for
  // the designed layout; a narrow screen's layout sets them aside.
  function design(element, sizes) {
    Object.keys(sizes).forEach(function (name) {
      element.style.setProperty('--designed-' + name, sizes[name] + 'px');
    });
  }

  // A key, or a label the form made clickable, listens to its clicks while it is enabled.
  function listenForClicks(element, enabled) {
    var takesClicks = element.tagName === 'BUTTON' || element.getAttribute('role') === 'button';
    if (enabled === undefined) enabled = !element.disabled && !element.classList.contains('radix-disabled');
    if (takesClicks && enabled) element.addEventListener('click', onClick);
    else element.removeEventListener('click', onClick);
  }

  // The two live regions the announcements go to, each holding one text node that only changes.
  function announcementRegions() {
    var regions = Array.from(document.querySelectorAll('.radix-announcement'));
    while (regions.length < 2) {
      var region = document.createElement('div');
      region.className = 'radix-announcement';
      region.setAttribute('aria-live', 'polite');
      region.append(document.createTextNode(''));
      document.body.append(region);
      regions.push(region);
    }
    return regions;
  }

  return {
    // The frame: a title bar with the caption and a client area of the designed size.
    createFrame: function (caption, width, height, clientWidth, clientHeight, fontFamily,
                           fontPx) {
      // The first frame is the main form's; a later one (the working) is a region of the page
      // beside it, which a screen reader browses as text.
      var main = !root;
      var frame = document.createElement('div');
      frame.className = main ? 'radix-form' : 'radix-form radix-second';
      // One application, as the desktop window is: a screen reader stays in its focus mode
      // inside it rather than switching to browsing the page at every move.
      frame.setAttribute('role', main ? 'application' : 'region');
      frame.setAttribute('aria-label', caption);
      design(frame, {width: width, height: height, 'font-size': fontPx});
      frame.style.fontFamily = fontFamily;
      var bar = document.createElement('div');
      bar.className = 'radix-title';
      bar.textContent = caption;
      var client = document.createElement('div');
      client.className = 'radix-client';
      design(client, {width: clientWidth, height: clientHeight});
      frame.append(bar, client);
      frame.hidden = true;
      document.body.append(frame);
      if (!main) return client;
      document.title = caption;
      root = frame;
      // The live regions are there, empty, before anything is told through them: a region that
      // arrives holding its text is an element added, which screen readers pass over.
      announcementRegions();
      // The handlers listen on the page, each finding the form's control an event is for. No
      // click or mouse press handler is among them: one on any element around a greyed key
      // would make the key "clickable" to a screen reader; a key or label that takes clicks
      // listens to them itself while it is enabled.
      [['keydown', onKeyDown], ['beforeinput', onBeforeInput], ['compositionstart', onCompositionStart],
       ['compositionend', onCompositionEnd], ['focusin', onFocusIn], ['pointerdown', onPointerDown],
       ['pointercancel', onPointerCancel]]
          .forEach(function (handler) { window.addEventListener(handler[0], handler[1]); });
      return client;
    },
    showFrame: function (client) { client.parentElement.hidden = false; },
    hideFrame: function (client) { client.parentElement.hidden = true; },
    // Esc or F1 in the form clicks the control; a screen reader tells F1 as its shortcut.
    bindKey: function (client, key, element, told) {
      var frame = client.parentElement;
      frame.radixKeys = frame.radixKeys || {};
      frame.radixKeys[key] = element;
      if (told) element.setAttribute('aria-keyshortcuts', key);
    },
    // One control, absolutely placed in the client area; its events go to the C++ control.
    createControl: function (client, tag, control, name, left, top, width, height, caption,
                             fontPx, bold, enabled, accessibleName, description) {
      var element = document.createElement(tag);
      element.radixControl = control;
      element.id = name;
      design(element, tag === 'span' ? {left: left, top: top, 'font-size': fontPx}
                                     : {left: left, top: top, width: width, height: height,
                                        'font-size': fontPx});
      if (bold) element.style.fontWeight = 'bold';
      if (tag === 'input') {
        element.type = 'text';
        element.value = caption;
        element.autocomplete = 'off';
        element.spellcheck = false;
        element.radixInputMode = '';
      } else {
        element.textContent = caption;
      }
      if (tag === 'pre') {
        // A read-only text that takes the focus, scrolls by the keyboard and reads as a text box.
        element.tabIndex = 0;
        element.setAttribute('role', 'textbox');
        element.setAttribute('aria-readonly', 'true');
        element.setAttribute('aria-multiline', 'true');
      }
      if (accessibleName) element.setAttribute('aria-label', accessibleName);
      if (description) element.setAttribute('aria-description', description);
      client.append(element);
      this.setEnabled(element, enabled);
      return element;
    },
    makeClickable: function (element) {
      element.setAttribute('role', 'button');
      element.setAttribute('aria-disabled', String(element.classList.contains('radix-disabled')));
      listenForClicks(element);
    },
    // The field's text as the program's UTF-8 bytes, decoded in one go and written at once.
    setValue: function (element, bytes) { element.value = utf8.decode(bytes); },
    setText: function (element, bytes) {
      element.textContent = utf8.decode(bytes);
      element.scrollTop = 0;
      element.scrollLeft = 0;
    },
    setEnabled: function (element, enabled) {
      // Stopped listening before it is greyed, so that it is never greyed and "clickable".
      if (!enabled) listenForClicks(element, false);
      if (element.tagName === 'SPAN') {
        element.classList.toggle('radix-disabled', !enabled);
        if (element.getAttribute('role')) element.setAttribute('aria-disabled', String(!enabled));
      } else {
        element.disabled = !enabled;
      }
      if (enabled) listenForClicks(element, true);
    },
    // The program moves the focus: after a touch the field keeps the on-screen keyboard closed.
    focus: function (element) {
      if (element.tagName === 'INPUT' && lastPointer === 'touch') element.inputMode = 'none';
      element.focus({preventScroll: true});
    },
    select: function (element) { element.select(); },
    runLater: function (control) { laterQueue.push(control); },
    // Tells assistive technology the field's new text unasked, with the field's name, through
    // one of two live regions of the page in turn: each announcement fills a region that was
    // empty, so that an equal text is a change again, told as new text rather than as an element
    // added (which screen readers pass over). The two regions part name and text by different
    // spaces, which sound the same: a screen reader passes over a text inserted equal to the one
    // inserted just before it, as a duplicate.
    announce: function (element, text) {
      var regions = announcementRegions();
      var filled = regions[0].firstChild.data !== '' ? 0 : 1;
      regions[filled].firstChild.data = '';
      regions[1 - filled].firstChild.data =
          element.getAttribute('aria-label') + (filled ? '. ' : '.\u00a0') + text;
    },
    // A modal box of the page: caption, the kind's icon, the text, one OK that is the default
    // and the cancel button. Resolves when it is closed; the focus is then back where it was.
    showBox: function (kind, caption, text) {
      var before = document.activeElement;
      // An announcement still in a region would be read again once the box has gone and the
      // page is no longer inert; it has been told already.
      announcementRegions().forEach(function (region) { region.firstChild.data = ''; });
      var box = document.createElement('dialog');
      box.className = 'radix-box';
      var bar = document.createElement('div');
      bar.className = 'radix-title';
      var title = document.createElement('span');
      title.className = 'radix-caption';
      title.id = 'radix-box-caption';
      title.textContent = caption;
      bar.append(title);
      var close = document.createElement('button');
      close.className = 'radix-close';
      // The mouse's way to close, as Escape and OK are the keyboard's: a screen reader is not
      // told of it, so that the box is its caption, its text and OK.
      close.setAttribute('aria-hidden', 'true');
      close.tabIndex = -1;
      close.textContent = '\u00d7';
      bar.append(close);
      var icon = document.createElement('span');
      icon.className = 'radix-icon radix-icon-' + ['', 'warning', 'error', 'information'][kind];
      icon.setAttribute('aria-hidden', 'true');
      icon.textContent = ['', '!', '\u00d7', 'i'][kind];
      var message = document.createElement('p');
      message.className = 'radix-text';
      message.id = 'radix-box-text';
      message.textContent = text;
      var ok = document.createElement('button');
      ok.className = 'radix-ok';
      ok.textContent = 'OK';
      // The box is an application, as the form is, holding the dialog a screen reader reads: a
      // focus that leaves an application for the page around it is taken silently, and one that
      // comes into an application is told with what lies between it and the application.
      box.setAttribute('role', 'application');
      var dialog = document.createElement('div');
      dialog.setAttribute('role', 'dialog');
      dialog.setAttribute('aria-modal', 'true');
      dialog.setAttribute('aria-labelledby', title.id);
      dialog.setAttribute('aria-describedby', message.id);
      dialog.append(bar, icon, message, ok);
      box.append(dialog);
      document.body.append(box);
      return new Promise(function (resolve) {
        box.addEventListener('close', function () {
          box.remove();
          // The browser gives the focus back while the page is still inert, which leaves a field
          // that takes no typing; given again, it is a field's focus as any other.
          if (before && before.focus) {
            before.blur();
            before.focus({preventScroll: true});
          }
          resolve();
        });
        ok.addEventListener('click', function () { box.close(); });
        close.addEventListener('click', function () { box.close(); });
        box.showModal();
        ok.focus();
      });
    },
  };
})();
