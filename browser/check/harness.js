// What the browser tests and measurements share: a static server on 127.0.0.1, headless
// Chromium driven over the DevTools protocol (puppeteer-core, the system's browser), and
// readers of what xterm.js shows.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const puppeteer = require('puppeteer-core');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
};

// Serves the folders' files (the first that has a path wins) on a free port of 127.0.0.1.
async function StartServer(...roots) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    for (const root of roots) {
      const file = path.join(root, path.normalize(name === '/' ? '/index.html' : name));
      if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) continue;
      response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] ?? 'text/plain' });
      fs.createReadStream(file).pipe(response);
      return;
    }
    response.writeHead(404).end();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// The browser: $CHROMIUM, else chromium or chromium-browser on PATH.
function ChromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH; set CHROMIUM to the browser to test with');
}

// Headless Chromium with a new empty profile, kept off the network; sandboxed unless run as
// root, where Chromium does not start sandboxed.
async function LaunchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ixen-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`, '--window-size=1000,700'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: ChromiumPath(),
    ignoreDefaultArgs: true,
    args,
    defaultViewport: null,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// The screen as xterm.js holds it: rows of cells [code point, foreground, background, bold,
// reverse], colours as palette indexes and -1 for the default, as vt_first_screen prints.
function Cells(page) {
  return page.evaluate(() => {
    const buffer = window.ixenTerminal.buffer.active;
    const colour = (palette, isDefault, value) => (isDefault ? -1 : palette ? value : -2);
    const rows = [];
    for (let y = 0; y < window.ixenTerminal.rows; ++y) {
      const line = buffer.getLine(buffer.viewportY + y);
      const row = [];
      for (let x = 0; x < window.ixenTerminal.cols; ++x) {
        const cell = line.getCell(x);
        row.push([cell.getChars().codePointAt(0) ?? 32,
          colour(cell.isFgPalette(), cell.isFgDefault(), cell.getFgColor()),
          colour(cell.isBgPalette(), cell.isBgDefault(), cell.getBgColor()),
          cell.isBold() ? 1 : 0, cell.isInverse() ? 1 : 0]);
      }
      rows.push(row);
    }
    return rows;
  });
}

// The screen's rows as text.
function ScreenText(page) {
  return page.evaluate(() => {
    const buffer = window.ixenTerminal.buffer.active;
    const rows = [];
    for (let y = 0; y < window.ixenTerminal.rows; ++y) {
      rows.push(buffer.getLine(buffer.viewportY + y).translateToString(true));
    }
    return rows;
  });
}

// Waits until a row shows the text; fails with the screen when it does not in time.
async function WaitForText(page, text, milliseconds = 10000) {
  try {
    await page.waitForFunction((wanted) => {
      const terminal = window.ixenTerminal;
      if (!terminal) return false;
      const buffer = terminal.buffer.active;
      for (let y = 0; y < terminal.rows; ++y) {
        if (buffer.getLine(buffer.viewportY + y).translateToString(true).includes(wanted)) {
          return true;
        }
      }
      return false;
    }, { timeout: milliseconds, polling: 5 }, text);
  } catch (error) {
    const screen = await ScreenText(page).catch(() => []);
    throw new Error(`"${text}" did not show; the screen:\n${screen.join('\n')}`);
  }
}

// Opens the page at 80x25 and waits for the start-up screen; `prepare`, when given, runs in
// the page before the page's own scripts.
async function OpenIxen(browser, url, prepare) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => { throw error; });
  if (prepare) await page.evaluateOnNewDocument(prepare);
  await page.goto(`${url}index.html#80x25`);
  await WaitForText(page, 'F10 Menu');
  return page;
}

// Alt+letter, as a keyboard gives it: Alt held down over the letter's press.
async function Alt(page, letter) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(letter);
  await page.keyboard.up('Alt');
}

module.exports = { StartServer, LaunchChromium, Cells, ScreenText, WaitForText, OpenIxen, Alt };
