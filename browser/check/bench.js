// Measures the page in headless Chromium and prints the "In a browser" section of
// bench/RESULTS.md: the site's bytes, raw and gzipped; the time from navigation to the first
// full frame beside a page that shows a static 80x25 text in xterm.js (the floor); and the
// time from a key to the frame that shows its effect, for a digit and for a menu.
//   node bench.js SITE [RUNS]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { Alt, LaunchChromium, StartServer, WaitForText } = require('./harness.js');

const kSite = path.resolve(process.argv[2] ?? 'build-web/site');
const kRuns = Number(process.argv[3] ?? 15);

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function SiteBytes() {
  let raw = 0;
  let gzipped = 0;
  for (const name of fs.readdirSync(kSite)) {
    const bytes = fs.readFileSync(path.join(kSite, name));
    raw += bytes.length;
    gzipped += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gzipped };
}

// Before the page's scripts: each animation frame looks whether the terminal shows the whole
// start-up screen (its menu bar, title box and status line) and keeps the first one's time,
// from the start of the navigation.
function WatchFirstFrame() {
  const whole = () => {
    const terminal = window.ixenTerminal;
    if (!terminal) return false;
    const buffer = terminal.buffer.active;
    const row = (y) => buffer.getLine(y)?.translateToString(true) ?? '';
    return row(0).includes('Resonance') && row(24).includes('F10 Menu') &&
      row(15).includes('Ardlemy Vrel');
  };
  const look = () => {
    if (whole()) window.firstFrame = performance.now();
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

async function FirstFrame(browser, address) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(WatchFirstFrame);
  await page.goto(address);
  await page.waitForFunction(() => window.firstFrame !== undefined, { timeout: 20000 });
  const milliseconds = await page.evaluate(() => window.firstFrame);
  await page.close();
  return milliseconds;
}

// From the key's event to the first animation frame at which the wanted row shows, or no
// longer shows, the text.
async function KeyToScreen(page, press, text, shown) {
  await page.evaluate((wanted, showing) => {
    window.keyToScreen = undefined;
    addEventListener('keydown', (event) => {
      const start = event.timeStamp;
      const buffer = window.ixenTerminal.buffer.active;
      const look = () => {
        let found = false;
        for (let y = 0; y < 25; ++y) {
          found ||= buffer.getLine(y).translateToString(true).includes(wanted);
        }
        if (found === showing) window.keyToScreen = performance.now() - start;
        else requestAnimationFrame(look);
      };
      requestAnimationFrame(look);
    }, { capture: true, once: true });
  }, text, shown);
  await press();
  await page.waitForFunction(() => window.keyToScreen !== undefined, { timeout: 10000 });
  return page.evaluate(() => window.keyToScreen);
}

async function KeyTimes(browser, url) {
  const page = await browser.newPage();
  await page.goto(`${url}index.html#80x25`);
  await WaitForText(page, 'F10 Menu');
  const menu = [];
  for (let i = 0; i < kRuns; ++i) {
    menu.push(await KeyToScreen(page, () => Alt(page, 'o'), 'Find Voltage', true));
    await KeyToScreen(page, () => page.keyboard.press('Escape'), 'Find Voltage', false);
  }
  await Alt(page, 'o');
  await page.keyboard.press('v');
  await WaitForText(page, 'Input the current in amps:');
  const digit = [];
  for (let i = 0; i < kRuns; ++i) {
    digit.push(await KeyToScreen(page, () => page.keyboard.press('7'), 'amps:  7', true));
    await KeyToScreen(page, () => page.keyboard.press('Backspace'), 'amps:  7', false);
  }
  await page.close();
  return { digit: Median(digit), menu: Median(menu) };
}

async function Main() {
  const { server, url } = await StartServer(kSite, __dirname);
  const browser = await LaunchChromium();
  try {
    const ixen = [];
    const floor = [];
    // Side by side, one of each in turn, so that a busy machine weighs on both alike.
    for (let i = 0; i < kRuns; ++i) {
      ixen.push(await FirstFrame(browser, `${url}index.html#80x25`));
      floor.push(await FirstFrame(browser, `${url}floor.html`));
    }
    const keys = await KeyTimes(browser, url);
    const bytes = SiteBytes();
    const first = Median(ixen);
    const floorFirst = Median(floor);
    const ratio = first / floorFirst;
    const yes = (met) => (met ? 'yes' : 'no');
    const lines = [
      '## In a browser: the page in headless Chromium',
      '',
      `Written by \`make bench-web\` on ${new Date().toISOString().slice(0, 16).replace('T', ' ')} ` +
        'UTC; Chromium headless, served from 127.0.0.1.',
      'The floor is browser/check/floor.html: xterm.js from the same site showing the',
      'start-up screen\'s text, written once. A first frame is the first animation frame at',
      'which the terminal holds the whole start-up screen, timed from the start of the',
      'navigation; a key\'s time runs from its keydown event to the first frame that shows',
      'its effect (the digit at the prompt, the Ohms Law box for Alt+O).',
      '',
      `Medians of ${kRuns} runs.`,
      '',
      '| Figure | Ixen | Floor | Ixen / floor | Target | Met |',
      '|---|---:|---:|---:|---|---|',
      `| site bytes, raw | ${bytes.raw} | - | - | - | - |`,
      `| site bytes, gzipped | ${bytes.gzipped} | - | - | < 1.5 MB | ${yes(bytes.gzipped < 1.5e6)} |`,
      `| first full frame (ms) | ${first.toFixed(1)} | ${floorFirst.toFixed(1)} | ` +
        `${ratio.toFixed(2)} | <= 1.5 x floor | ${yes(ratio <= 1.5)} |`,
      `| key to screen (ms): digit at a prompt | ${keys.digit.toFixed(1)} | - | - | - | - |`,
      `| key to screen (ms): menu box (Alt+O) | ${keys.menu.toFixed(1)} | - | - | - | - |`,
    ];
    console.log(lines.join('\n'));
  } finally {
    await browser.close();
    server.close();
  }
}

Main().catch((error) => {
  console.error(error);
  process.exit(1);
});
