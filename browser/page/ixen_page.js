// The page around Ixen: xterm.js as its terminal, the program's host (input, output, size,
// speaker, end), the browser's keys kept for Ixen, and a new start once it has ended.
'use strict';

// The PC text palette, in xterm's order of the sixteen colours.
const kPalette = {
  black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
  blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
  brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55',
  brightYellow: '#ffff55', brightBlue: '#5555ff', brightMagenta: '#ff55ff',
  brightCyan: '#55ffff', brightWhite: '#ffffff',
  background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa',
};
const kFontSize = 16;
const kFont = 'monospace';

// The keys Ixen uses that a browser would take for itself: function keys, Esc, Alt+letter
// and the line input's Ctrl keys.
function IxenKey(event) {
  if (/^F([1-9]|1[0-2])$/.test(event.key) || event.key === 'Escape') return true;
  if (event.altKey && !event.ctrlKey && !event.metaKey) return true;
  return event.ctrlKey && !event.altKey && /^[adfs]$/i.test(event.key);
}

// The size fixed in the address (index.html#100x30), or null when it fixes none.
function FixedSize() {
  const fixed = /^#(\d+)x(\d+)$/.exec(location.hash);
  return fixed ? { cols: Number(fixed[1]), rows: Number(fixed[2]) } : null;
}

// The size fixed in the address, else as many cells as fill the element.
function WantedSize(element, cell) {
  return FixedSize() ?? {
    cols: Math.max(1, Math.floor(element.clientWidth / cell.width)),
    rows: Math.max(1, Math.floor(element.clientHeight / cell.height)),
  };
}

// The size of one cell in the terminal's font, measured on a line of text.
function CellSize() {
  const probe = document.createElement('span');
  probe.style.cssText = `font: ${kFontSize}px ${kFont}; position: absolute; visibility: hidden;` +
    'white-space: pre; line-height: normal';
  probe.textContent = 'W'.repeat(50);
  document.body.appendChild(probe);
  const box = probe.getBoundingClientRect();
  probe.remove();
  return { width: box.width / 50, height: Math.ceil(box.height) };
}

// The speaker: one square-wave tone at a time, as the PC's.
class Speaker {
  on(hertz) {
    this.off();
    this.context ??= new AudioContext();
    this.oscillator = this.context.createOscillator();
    this.oscillator.type = 'square';
    this.oscillator.frequency.value = hertz;
    const gain = this.context.createGain();
    gain.gain.value = 0.1;
    this.oscillator.connect(gain).connect(this.context.destination);
    this.oscillator.start();
  }

  off() {
    if (!this.oscillator) return;
    this.oscillator.stop();
    this.oscillator = null;
  }
}

// What the program reads and writes through (browser/browser_machine.cpp).
class Host {
  constructor(terminal, speaker, onEnded) {
    this.terminal = terminal;
    this.speaker = speaker;
    this.onEnded = onEnded;
    this.input = [];
    this.resized = false;
    this.wake = null;
    this.encoder = new TextEncoder();
  }

  // Input from the terminal, as the bytes a terminal sends.
  send(bytes) {
    this.input.push(bytes);
    this.wakeUp();
  }

  resize() {
    this.resized = true;
    this.wakeUp();
  }

  wakeUp() {
    if (this.wake) this.wake();
  }

  write(bytes) { this.terminal.write(bytes); }
  width() { return this.terminal.cols; }
  height() { return this.terminal.rows; }

  takeResize() {
    const resized = this.resized;
    this.resized = false;
    return resized;
  }

  takeInput(capacity) {
    const taken = new Uint8Array(capacity);
    let length = 0;
    while (this.input.length && length < capacity) {
      const chunk = this.input[0];
      const part = chunk.subarray(0, capacity - length);
      taken.set(part, length);
      length += part.length;
      if (part.length === chunk.length) this.input.shift();
      else this.input[0] = chunk.subarray(part.length);
    }
    return taken.subarray(0, length);
  }

  waitForInput(milliseconds) {
    if (this.input.length || this.resized) return Promise.resolve();
    return new Promise((resolve) => {
      const timer = milliseconds >= 0 ? setTimeout(done, milliseconds) : null;
      const self = this;
      function done() {
        clearTimeout(timer);
        self.wake = null;
        resolve();
      }
      this.wake = done;
    });
  }

  toneOn(hertz) { this.speaker.on(hertz); }
  toneOff() { this.speaker.off(); }
  ended() { this.onEnded(); }
}

// The program's WebAssembly from ixen_wasm.js, decoded once, so that the program compiles it
// at once rather than fetching it.
function WasmBytes() {
  const text = atob(kIxenWasm);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

function Start() {
  const wasm = WasmBytes();
  const element = document.getElementById('terminal');
  const ended = document.getElementById('ended');
  const cell = CellSize();
  const terminal = new Terminal({
    ...WantedSize(element, cell),
    fontFamily: kFont,
    fontSize: kFontSize,
    theme: kPalette,
    macOptionIsMeta: true,
    scrollback: 0,
  });
  // For scripts and tests that read what the page shows.
  window.ixenTerminal = terminal;
  const speaker = new Speaker();
  let host = null;
  terminal.attachCustomKeyEventHandler((event) => {
    if (IxenKey(event)) event.preventDefault();
    return true;
  });
  terminal.onData((text) => host?.send(host.encoder.encode(text)));
  terminal.onBinary((text) => host?.send(Uint8Array.from(text, (c) => c.charCodeAt(0))));
  terminal.onResize(() => host?.resize());
  window.addEventListener('resize', () => {
    const size = WantedSize(element, cell);
    if (size.cols !== terminal.cols || size.rows !== terminal.rows) {
      terminal.resize(size.cols, size.rows);
    }
  });

  // The end, by F1 or Quit, or by a fault that stopped the program.
  function Ended(why) {
    speaker.off();
    document.getElementById('why').textContent = why;
    ended.hidden = false;
    document.getElementById('again').focus();
  }

  function Run() {
    ended.hidden = true;
    host = new Host(terminal, speaker, () => Ended('Ixen has ended.'));
    createIxen({
      ixenHost: host,
      wasmBinary: wasm,
      onAbort: (what) => Ended(`Ixen stopped on an error: ${what}`),
    });
  }
  document.getElementById('again').addEventListener('click', () => {
    terminal.reset();
    Run();
    terminal.focus();
  });
  // The program starts first: its WebAssembly compiles while the terminal lays itself out.
  Run();
  terminal.open(element);
  // A terminal of a fixed size takes only its own room, with the line on the keys under it.
  if (FixedSize()) element.style.flex = '0 0 auto';
  terminal.focus();
}

Start();
