// Ixen's page in headless Chromium, served from 127.0.0.1: the screen against the native
// program's, the keys, the mouse, the end and a new start, the small-window notice, the
// tones, and 1,000 random calculations against the native command line.
//   IXEN_SITE      the site folder (build-web/site)
//   IXEN_NATIVE    the native program (build/ixen)
//   IXEN_FIRST_SCREEN  vt_first_screen (build/tests/support/vt_first_screen)
//   IXEN_SHOTS     where the screenshots go (build-web/screenshots)
//   IXEN_SEED      the random calculations' seed (a new one each run, printed)
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');
const { after, before, test } = require('node:test');
const { Alt, Cells, LaunchChromium, OpenIxen, ScreenText, StartServer, WaitForText } =
  require('./harness.js');

const kRoot = path.resolve(__dirname, '../..');
const kSite = path.resolve(process.env.IXEN_SITE ?? path.join(kRoot, 'build-web/site'));
const kNative = process.env.IXEN_NATIVE ?? path.join(kRoot, 'build/ixen');
const kFirstScreen = process.env.IXEN_FIRST_SCREEN ??
  path.join(kRoot, 'build/tests/support/vt_first_screen');
const kShots = process.env.IXEN_SHOTS ?? path.join(kRoot, 'build-web/screenshots');

let server;
let url;
let browser;

before(async () => {
  ({ server, url } = await StartServer(kSite));
  browser = await LaunchChromium();
  fs.mkdirSync(kShots, { recursive: true });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Each test on a page of its own, closed after it.
async function WithPage(body, open = OpenIxen) {
  const page = await open(browser, url);
  try {
    await body(page);
  } finally {
    await page.close();
  }
}

// A cell's foreground shows only behind a character: a blank's is left out, since xterm.js
// and libvterm give erased cells different ones.
function Seen(rows) {
  return rows.map((row) => row.map(([ch, fg, bg, bold, reverse]) =>
    [ch, ch === 32 ? 0 : fg, bg, bold, reverse]));
}

function Differences(shown, wanted) {
  const differences = [];
  for (let y = 0; y < wanted.length; ++y) {
    for (let x = 0; x < wanted[y].length; ++x) {
      const a = JSON.stringify(shown[y]?.[x]);
      const b = JSON.stringify(wanted[y][x]);
      if (a !== b) differences.push(`row ${y + 1} column ${x + 1}: page ${a}, native ${b}`);
    }
  }
  return differences;
}

test('the start-up screen is the native one, cell by cell', async () => {
  const native = JSON.parse(execFileSync(kFirstScreen, ['80', '25', kNative],
    { encoding: 'utf8', timeout: 30000 }));
  await WithPage(async (page) => {
    const differences = Differences(Seen(await Cells(page)), Seen(native));
    assert.deepEqual(differences.slice(0, 10), []);
    await page.screenshot({ path: path.join(kShots, 'start-up.png') });
  });
});

test('the page runs from the file system too, loading nothing from elsewhere', async () => {
  await WithPage(async (page) => {
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(`file://${kSite}/index.html#80x25`);
    await WaitForText(page, 'Ardlemy Vrel');
    assert.deepEqual(requests.filter((address) => !address.startsWith('file://')), []);
  }, async (b) => b.newPage());
});

test('Alt+O V 2 Enter 3 Enter finds the voltage', async () => {
  await WithPage(async (page) => {
    await Alt(page, 'o');
    await page.keyboard.press('v');
    await page.keyboard.type('2\r3\r');
    await WaitForText(page, 'The voltage is            6.000000 volts.');
    await WaitForText(page, 'Menus now enabled.');
    await page.screenshot({ path: path.join(kShots, 'ohms-voltage.png') });
  });
});

test('F4 shows the Ohm\'s law page and F5, the power law\'s, reloading nothing', async () => {
  await WithPage(async (page) => {
    await page.keyboard.press('F4');
    await WaitForText(page, 'What is the Ohms Law?');
    await page.evaluate(() => { window.notReloaded = true; });
    await page.keyboard.press('F5');
    await WaitForText(page, 'What is the Power Law?');
    assert.equal(await page.evaluate(() => window.notReloaded), true);
  });
});

test('the keys Ixen uses reach it, not the browser', async () => {
  await WithPage(async (page) => {
    // Seen before xterm.js handles them; whether their default action was stopped is read
    // once they have been handled.
    await page.evaluate(() => {
      window.keys = [];
      window.addEventListener('keydown', (event) => window.keys.push(event), true);
    });
    const keys = ['F2', 'F3', 'F4', 'F5', 'F6', 'F10', 'Escape'];
    for (const key of keys) await page.keyboard.press(key);
    for (const letter of 'icopar') {
      await Alt(page, letter);
      await page.keyboard.press('Escape');
      keys.push(`Alt+${letter}`, 'Escape');
    }
    for (const letter of 'adfs') {
      await page.keyboard.down('Control');
      await page.keyboard.press(letter);
      await page.keyboard.up('Control');
      keys.push(`Ctrl+${letter}`);
    }
    await page.keyboard.press('F1');
    keys.push('F1');
    await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
    const seen = await page.evaluate(() => window.keys
      .filter((event) => !['Alt', 'Control'].includes(event.key))
      .map((event) => [event.key, event.defaultPrevented]));
    assert.equal(seen.length, keys.length);
    seen.forEach(([key, prevented], i) => assert.ok(prevented, `${keys[i]} (${key}) went on`));
  });
});

// The middle of a cell of the terminal on the page, 0-based.
async function ClickCell(page, x, y) {
  const box = await (await page.$('.xterm-screen')).boundingBox();
  const cols = await page.evaluate(() => window.ixenTerminal.cols);
  const rows = await page.evaluate(() => window.ixenTerminal.rows);
  await page.mouse.click(box.x + (x + 0.5) * box.width / cols,
    box.y + (y + 0.5) * box.height / rows);
}

test('a click on a menu title opens its box, one on F1 Exit ends; Start again', async () => {
  await WithPage(async (page) => {
    const top = await ScreenText(page);
    await ClickCell(page, top[0].indexOf('Ohms Law') + 1, 0);
    await WaitForText(page, 'Find Voltage');
    await page.keyboard.press('Escape');
    const bottom = (await ScreenText(page))[24];
    await ClickCell(page, bottom.indexOf('F1 Exit') + 2, 24);
    await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
    assert.match(await page.$eval('#ended', (e) => e.textContent), /Ixen has ended\./);
    await page.click('#again');
    await page.waitForSelector('#ended[hidden]', { hidden: true, timeout: 10000 });
    await WaitForText(page, 'Ardlemy Vrel');
  });
});

test('a window below 80x25 shows the notice until it is large enough', async () => {
  await WithPage(async (page) => {
    await page.setViewport({ width: 600, height: 400 });
    await page.goto(`${url}index.html`);
    await WaitForText(page, 'Ixen needs a window of at least 80x25; this one is');
    // Keys typed while the notice shows do nothing unseen: Ohms Law, Find Voltage is not
    // chosen behind it, and the start-up screen comes once the window is large enough.
    await Alt(page, 'o');
    await page.keyboard.press('v');
    await page.setViewport({ width: 1000, height: 700 });
    await WaitForText(page, 'F10 Menu');
    await WaitForText(page, 'Ardlemy Vrel');
    assert.ok(!(await ScreenText(page)).some((row) => row.includes('Finding V')));
    const size = await page.evaluate(() => [window.ixenTerminal.cols, window.ixenTerminal.rows]);
    assert.ok(size[0] >= 80 && size[1] >= 25, `${size}`);
    // A size given in the address holds whatever the window's.
    await page.goto('about:blank');
    await page.goto(`${url}index.html#70x20`);
    await WaitForText(page, 'this one is 70x20.');
  }, async (b) => b.newPage());
});

// The AudioContext wrapped before the page's script runs: each oscillator's frequency at its
// start, and when it started and stopped.
function OpenWithToneLog(b, address) {
  return OpenIxen(b, address, () => {
    window.tones = [];
    const Real = window.AudioContext;
    window.AudioContext = class extends Real {
      createOscillator() {
        const oscillator = super.createOscillator();
        const start = oscillator.start.bind(oscillator);
        const stop = oscillator.stop.bind(oscillator);
        let tone;
        oscillator.start = (...args) => {
          tone = { hertz: oscillator.frequency.value, start: performance.now() };
          window.tones.push(tone);
          start(...args);
        };
        oscillator.stop = (...args) => {
          tone.milliseconds = performance.now() - tone.start;
          stop(...args);
        };
        return oscillator;
      }
    };
  });
}

test('each cue plays its tones through Web Audio', async () => {
  await WithPage(async (page) => {
    await Alt(page, 'o');
    await page.keyboard.press('v');
    await page.keyboard.type('2\r3\r');
    await WaitForText(page, 'Menus now enabled.');
    await page.waitForFunction(() => window.tones.at(-1)?.milliseconds !== undefined);
    await Alt(page, 'a');
    await page.keyboard.press('p');
    await page.keyboard.type('10\r');
    await page.waitForFunction(() => window.tones.length === 3 &&
      window.tones[2].milliseconds !== undefined, { timeout: 10000 });
    const tones = await page.evaluate(() => window.tones);
    assert.deepEqual(tones.map((t) => t.hertz), [799, 799, 999]);
    for (const tone of tones) {
      assert.ok(tone.milliseconds >= 45 && tone.milliseconds < 500, `${tone.milliseconds} ms`);
    }
    assert.ok(tones[2].start - tones[1].start >= 95, 'a pause between the two tones');
  }, OpenWithToneLog);
});

// The calculations by their command-line names, with the keys that choose each on the page
// (Alt+the menu's letter, then the entry's; Find Wattage shares its W with the help page
// above it, so Home, Down and Enter, as the box opens on the entry chosen last) and the count
// of its values.
const kCalculations = [
  ['ohms-voltage', '\x1bov', 2], ['ohms-current', '\x1boc', 2], ['ohms-resistance', '\x1bor', 2],
  ['power-wattage', '\x1bp\x1b[H\x1b[B\r', 2], ['power-voltage', '\x1bpv', 2],
  ['power-current', '\x1bpc', 2], ['ac-pp', '\x1bap', 1], ['ac-rms', '\x1bar', 1],
  ['ac-peak', '\x1bak', 1], ['resonance', '\x1brc', 2],
];

// A small generator of its own, so that a seed gives the same values anywhere.
function Random(seed) {
  let state = seed >>> 0;
  return (n) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return Math.floor((state / 2 ** 32) * n);
  };
}

// A value as people write them: plain, with a decimal point, an exponent, a prefix, in RKM
// form; now and then negative or zero.
function RandomValue(random) {
  const digits = String(1 + random(9999));
  const forms = [
    () => digits,
    () => `${digits.slice(0, 1)}.${digits.slice(1) || '0'}`,
    () => `${digits}e${random(2) ? '-' : ''}${random(20)}`,
    () => `${digits}${'kMmunp'[random(6)]}`,
    () => `${digits.slice(0, 1)}${'kMR'[random(3)]}${digits.slice(1) || '0'}`,
    () => '0',
  ];
  const value = forms[random(forms.length)]();
  return random(8) === 0 && value !== '0' ? `-${value}` : value;
}

function Collapsed(line) {
  return line.trim().replace(/ +/g, ' ');
}

// The command line's result lines for the calculations, in one batch: each calculation's
// lines, collapsed.
function NativeResults(calculations) {
  const lines = calculations.map(([name, , values]) => `${name} ${values.join(' ')}\n`);
  const run = spawnSync(kNative, ['--batch'], { input: lines.join(''), encoding: 'utf8' });
  assert.doesNotMatch(run.stderr, /Not a number|out of range'|unknown/, run.stderr);
  const results = run.stdout.split('\n').filter((line) => line !== '').map(Collapsed);
  return calculations.map(([name]) => results.splice(0, name.startsWith('ac-') ? 2 : 1));
}

// Types each calculation on the page, Controls, Clear Screen first so that the last result is
// gone, and returns the result rows each leaves on the screen. It all runs in the page, which
// waits for xterm.js to have shown the program's output.
function TypeOnPage(page, calculations) {
  return page.evaluate(async (typed) => {
    const terminal = window.ixenTerminal;
    const rows = () => {
      const buffer = terminal.buffer.active;
      return Array.from({ length: terminal.rows },
        (_, y) => buffer.getLine(buffer.viewportY + y).translateToString(true));
    };
    // "Menus now enabled." or, after an AC conversion, "Menus are now enabled."
    const done = () => rows().some((row) => row.includes('enabled.'));
    const until = (wanted) => new Promise((resolve, reject) => {
      if (wanted()) return resolve();
      const timer = setTimeout(() => reject(new Error(rows().join('\n'))), 10000);
      const listener = terminal.onWriteParsed(() => {
        if (!wanted()) return;
        listener.dispose();
        clearTimeout(timer);
        resolve();
      });
    });
    const shown = [];
    for (const [keys, values] of typed) {
      terminal.input('\x1bcc', true);
      await until(() => !done());
      terminal.input(keys + values.map((value) => `${value}\r`).join(''), true);
      await until(done);
      shown.push(rows().filter((row) => row.trim().startsWith('The ') && !row.trim().endsWith(':')));
    }
    return shown;
  }, calculations.map(([, keys, values]) => [keys, values]));
}

test('1,000 random calculations typed through the page give the command line\'s results',
  { timeout: 300000 }, async () => {
    const seed = Number(process.env.IXEN_SEED ?? Date.now() % 1000000);
    console.log(`random calculations with IXEN_SEED=${seed}`);
    const random = Random(seed);
    const calculations = Array.from({ length: 1000 }, () => {
      const [name, keys, count] = kCalculations[random(kCalculations.length)];
      return [name, keys, Array.from({ length: count }, () => RandomValue(random))];
    });
    const wanted = NativeResults(calculations);
    // On several pages at once, since each calculation's tones take 50 to 150 ms.
    const kPages = 5;
    const shares = Array.from({ length: kPages }, (_, p) =>
      calculations.filter((_, i) => i % kPages === p));
    const shownShares = await Promise.all(shares.map((share) => (async () => {
      const page = await OpenIxen(browser, url);
      try {
        return await TypeOnPage(page, share);
      } finally {
        await page.close();
      }
    })()));
    const shown = calculations.map((_, i) => shownShares[i % kPages][Math.floor(i / kPages)]);
    calculations.forEach(([name, , values], i) => {
      const what = `${name} ${values.join(' ')}`;
      assert.equal(shown[i].length, wanted[i].length, what);
      // A result too long for the output area is cut at its edge, column 75, as on the
      // terminal: the digits it shows are the command line's first ones.
      shown[i].forEach((row, n) => {
        if (row.length < 75) assert.equal(Collapsed(row), wanted[i][n], what);
        else assert.ok(wanted[i][n].startsWith(Collapsed(row)), `${what}: ${row}`);
      });
    });
  });
