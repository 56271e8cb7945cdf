// Plays the web build's tutorial level in headless Chromium on a phone-sized touch screen with
// real touch events on the cars as they are drawn, then reloads the page and expects the game
// to resume at level 2. Before it plays, it checks the web app manifest and its icons, waits for
// the service worker and goes offline: a reload without the network starts level 1, and the
// rest of the test plays offline.
//
//   node browser_test.mjs --url http://127.0.0.1:8080/ [--screenshots DIR] [--finger-id N]
//
// --finger-id: the first touch's identifier (1 unless told; 0 as on Android).
//
// Chromium comes from $CHROMIUM or `chromium` on PATH; no browser is ever downloaded.
// Screenshots of each step go to build/web/screenshots/ unless told otherwise.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

// A phone held upright, in CSS pixels, at its device pixel ratio.
const phone = {
    width: 390,
    height: 844,
    ratio: 3
};
const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const started = performance.now();

function log(line) {
    const seconds = ((performance.now() - started) / 1000).toFixed(1).padStart(5);
    process.stdout.write(`browser-test [${seconds} s] ${line}\n`);
}

function parseArgs(argv) {
    const options = {
        url: process.env.TRAFFIC_URL || '',
        screenshots: path.join(repo, 'build', 'web', 'screenshots'),
        // The first touch's identifier; each finger put down later gets the next one, as most
        // browsers number them (Android's reuses 0 for a lone finger, iOS's starts anywhere).
        fingerId: 1,
    };
    for (let i = 0; i < argv.length; ++i) {
        if (argv[i] === '--url' && i + 1 < argv.length)
            options.url = argv[++i];
        else if (argv[i] === '--screenshots' && i + 1 < argv.length)
            options.screenshots = path.resolve(argv[++i]);
        else if (argv[i] === '--finger-id' && i + 1 < argv.length && /^\d+$/.test(argv[i + 1]))
            options.fingerId = Number(argv[++i]);
        else
            throw new Error(
                `unknown argument '${argv[i]}' (wants --url URL [--screenshots DIR] ` +
                '[--finger-id N])');
    }
    if (!options.url) throw new Error('no page to open: pass --url http://127.0.0.1:PORT/');
    return options;
}

function findChromium() {
    const fromEnv = process.env.CHROMIUM;
    if (fromEnv) {
        if (!fs.existsSync(fromEnv))
            throw new Error(`$CHROMIUM is '${fromEnv}', which does not exist`);
        return fromEnv;
    }
    try {
        return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
    } catch {
        throw new Error(
            'chromium is not on PATH: install it (apt-get install chromium) or set $CHROMIUM');
    }
}

// The page's console, kept short so a failure can show what the game said last.
const consoleLines = [];
function remember(line) {
    consoleLines.push(line);
    if (consoleLines.length > 60) consoleLines.shift();
}

let step = 'start';
let nextTouchId = 1;
let page = null;
let lastStatus = null;

async function status() {
    lastStatus =
        await page.evaluate(() => (window.trafficTest ? window.trafficTest.status() : null));
    return lastStatus;
}

// Polls the page's status until `accept` holds; fails early when the level is lost.
async function waitForStatus(what, accept, timeoutMs) {
    log(`waiting for ${what} (up to ${timeoutMs / 1000} s)`);
    const deadline = performance.now() + timeoutMs;
    for (;;) {
        let s = null;
        try {
            s = await status();
        } catch (error) {
            // The page is between documents while it loads; try again.
            if (!/context was destroyed|navigation|cannot find context/i.test(String(error)))
                throw error;
        }
        if (s && accept(s)) return s;
        if (s && s.state === 'LevelFailed')
            throw new Error(`level ${s.level} failed while waiting for ${what}`);
        if (performance.now() > deadline) throw new Error(`no ${what} after ${timeoutMs / 1000} s`);
        await new Promise((resolve) => setTimeout(resolve, 200));
    }
}

// Waits until the game has drawn `count` more frames, so it has read the touches sent so far.
async function waitFrames(count, timeoutMs = 30000) {
    await page.evaluate(async ([count, timeoutMs]) => {
        const target = window.trafficTest.status().frames + count;
        const deadline = performance.now() + timeoutMs;
        while (window.trafficTest.status().frames < target) {
            if (performance.now() > deadline)
                throw new Error(`the game drew no ${count} frames in ${timeoutMs / 1000} s`);
            await new Promise((resolve) => requestAnimationFrame(resolve));
        }
    }, [count, timeoutMs]);
}

async function cell(x, y) {
    const point = await page.evaluate(([x, y]) => window.trafficTest.cellToPage(x, y), [x, y]);
    if (!point || !Number.isFinite(point.x) || !Number.isFinite(point.y))
        throw new Error(`cellToPage(${x}, ${y}) gave ${JSON.stringify(point)}`);
    return point;
}

// One finger: down at `from`, a few moves to `to` over about `durationMs`, up. The game sees the
// finger down for a couple of frames before it moves, and the last move before it lifts. With
// `rest`, a second finger touches down there once the first is down and stays until both lift.
async function drag(cdp, from, to, {rest = null, moves = 5, durationMs = 150} = {}) {
    const id = nextTouchId++;
    const point = (x, y, pointId = id) => ({x, y, id: pointId, radiusX: 4, radiusY: 4, force: 1});
    const resting = rest ? [point(rest.x, rest.y, nextTouchId++)] : [];
    const send = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
    await send('touchStart', [point(from.x, from.y)]);
    await waitFrames(2);
    if (rest) {
        await send('touchStart', [point(from.x, from.y), ...resting]);
        await waitFrames(2);
    }
    for (let i = 1; i <= moves; ++i) {
        await new Promise((resolve) => setTimeout(resolve, durationMs / moves));
        const x = from.x + ((to.x - from.x) * i) / moves;
        const y = from.y + ((to.y - from.y) * i) / moves;
        await send('touchMove', [point(x, y), ...resting]);
    }
    await waitFrames(1);
    await send('touchEnd', []);
    await waitFrames(2);
}

// A point of the car standing in cell (x, y) as it is drawn: `v` runs from its bottom (0) to
// the top of its roof (1) on screen.
async function car(x, y, v = 0.5) {
    const point = await page.evaluate(
        ([x, y, v]) => window.trafficTest.carToPage([x, y], {u: 0.5, v}), [x, y, v]);
    if (!point || !Number.isFinite(point.x) || !Number.isFinite(point.y))
        throw new Error(`carToPage([${x}, ${y}]) gave ${JSON.stringify(point)}`);
    return point;
}

// A sideways swipe of one cell width on the car in cell (x, y), starting where the car is
// drawn at height `v` (a player touches the car's body or its number, not the road under it).
async function swipeCar(cdp, x, y, side, {v = 0.5, rest = null} = {}) {
    const from = await car(x, y, v);
    const width = Math.abs((await cell(x + side, y)).x - (await cell(x, y)).x);
    const to = {x: from.x + side * width, y: from.y};
    const at = (p) => `${p.x.toFixed(1)}, ${p.y.toFixed(1)}`;
    const way = side > 0 ? 'right' : 'left';
    const also = rest ? ` while a second finger rests at ${at(rest)}` : '';
    log(`swipe ${way} the car in cell (${x}, ${y}) from ${at(from)} to ${at(to)}${also}`);
    await drag(cdp, from, to, {rest});
}

// A finger put down on the point and lifted again.
async function tap(cdp, at) {
    const touch = [{x: at.x, y: at.y, id: nextTouchId++, radiusX: 4, radiusY: 4, force: 1}];
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: touch});
    await waitFrames(2);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await waitFrames(3);
}

// Taps the button captioned `label`.
async function tapButton(cdp, label) {
    const at = await page.evaluate((label) => window.trafficTest.buttonToPage(label), label);
    if (!at) throw new Error(`no button "${label}" on the screen`);
    log(`tap "${label}" at ${at.x.toFixed(1)}, ${at.y.toFixed(1)}`);
    await tap(cdp, at);
}

// The vibrations the page asked for since it loaded (navigator.vibrate is a recorder).
async function vibrations() { return page.evaluate(() => window.recordedVibrations); }

// The states of the page's audio contexts (emscripten's OpenAL keeps one per context).
async function audioStates() {
    return page.evaluate(
        () => typeof AL === 'undefined' ? [] :
                                          Object.values(AL.contexts).map((c) => c.audioCtx.state));
}

// The next line of the page's console that matches `pattern`.
function nextConsoleLine(pattern, timeoutMs) {
    return new Promise((resolve, reject) => {
        const onLine = (message) => {
            if (!pattern.test(message.text())) return;
            clearTimeout(timer);
            page.off('console', onLine);
            resolve(message.text());
        };
        const timer = setTimeout(() => {
            page.off('console', onLine);
            reject(new Error(`no console line matching ${pattern} in ${timeoutMs / 1000} s`));
        }, timeoutMs);
        page.on('console', onLine);
    });
}

// What a phone's browser does when another app comes to the front, and back: the page's
// visibility changes (headless Chromium never hides a page by itself).
async function setPageHidden(hidden) {
    await page.evaluate((hidden) => {
        if (hidden) {
            Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
            Object.defineProperty(
                document, 'visibilityState', {configurable: true, get: () => 'hidden'});
        } else {
            delete document.hidden;
            delete document.visibilityState;
        }
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
}

// The manifest as Chromium reads it (no parse errors, installable) and as a phone would fetch
// it: portrait, standalone, a theme colour, and icons of 192 and 512 pixels (also maskable) that
// the server sends as the PNGs of the size they claim.
async function checkManifest(cdp) {
    const {url, errors, data} = await cdp.send('Page.getAppManifest');
    if (!url) throw new Error('the page names no web app manifest');
    if (errors.length > 0) throw new Error(`the manifest has errors: ${JSON.stringify(errors)}`);
    const manifest = JSON.parse(data);
    const wanted = {display: 'standalone', orientation: 'portrait'};
    for (const [key, value] of Object.entries(wanted))
        if (manifest[key] !== value)
            throw new Error(`the manifest's ${key} is ${manifest[key]}, not ${value}`);
    for (const key of ['name', 'short_name', 'start_url', 'theme_color', 'background_color'])
        if (!manifest[key]) throw new Error(`the manifest has no ${key}`);
    const icons = await page.evaluate(async ([list, base]) => {
        const seen = [];
        for (const icon of list) {
            const response = await fetch(new URL(icon.src, base));
            const image = response.ok ? await createImageBitmap(await response.blob()) : null;
            seen.push({
                ...icon,
                status: response.status,
                contentType: response.headers.get('content-type'),
                drawn: image ? `${image.width}x${image.height}` : null,
            });
        }
        return seen;
    }, [manifest.icons || [], url]);
    log(`manifest ${url}: icons ${JSON.stringify(icons.map((i) => [i.src, i.sizes, i.purpose]))}`);
    for (const icon of icons)
        if (icon.status !== 200 || icon.contentType !== 'image/png' || icon.drawn !== icon.sizes)
            throw new Error(
                `icon ${icon.src} is not served as a ${icon.sizes} PNG: ` +
                `${icon.status} ${icon.contentType} ${icon.drawn}`);
    for (const size of ['192x192', '512x512'])
        for (const purpose of ['any', 'maskable'])
            if (!icons.some((i) => i.sizes === size && (i.purpose || 'any').includes(purpose)))
                throw new Error(`the manifest has no ${purpose} icon of ${size}`);
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    if (installabilityErrors.length > 0)
        throw new Error(
            `Chromium would not install the page: ${JSON.stringify(installabilityErrors)}`);
}

// Waits for the service worker to control the page with this build's cache, then takes the
// network away and reloads: level 1 must start from the cache alone. The rest of the test plays
// on offline.
async function playOfflineAfterReload(context) {
    log('waiting for the service worker to control the page (up to 60 s)');
    await page.waitForFunction(
        () => navigator.serviceWorker && navigator.serviceWorker.controller !== null, null,
        {timeout: 60000});
    const kept = await page.evaluate(async () => {
        const worker = await (await fetch('sw.js')).text();
        const version = (worker.match(/const version = '([0-9a-f]+)'/) || [])[1];
        const names = await caches.keys();
        if (!names.includes(`traffic-${version}`)) return {version, names, files: []};
        const cache = await caches.open(`traffic-${version}`);
        return {version, names, files: (await cache.keys()).map((r) => new URL(r.url).pathname)};
    });
    log(`service worker cache: ${JSON.stringify(kept)}`);
    if (!kept.version || !kept.names.includes(`traffic-${kept.version}`))
        throw new Error(`no cache named after this build's version: ${JSON.stringify(kept)}`);
    for (const file of ['index.html', 'traffic.js', 'traffic.wasm', 'traffic.data'])
        if (!kept.files.some((f) => f.endsWith(`/${file}`)))
            throw new Error(`the cache lacks ${file}: ${JSON.stringify(kept.files)}`);
    log('offline now; reloading the page');
    await context.setOffline(true);
    await page.reload({waitUntil: 'load', timeout: 60000});
    await waitForStatus(
        'level 1 in state "Game", offline', (s) => s.level === 1 && s.state === 'Game', 180000);
    await waitFrames(30);
    log(`level 1 is playing offline: ${JSON.stringify(await status())}`);
}

let shotCount = 0;
async function screenshot(dir, name) {
    const file = path.join(dir, `${String(++shotCount).padStart(2, '0')}-${name}.png`);
    await page.screenshot({path: file});
    log(`screenshot ${file.startsWith(repo + path.sep) ? path.relative(repo, file) : file}`);
}

async function run(options) {
    nextTouchId = options.fingerId;
    fs.mkdirSync(options.screenshots, {recursive: true});
    for (const old of fs.readdirSync(options.screenshots))
        if (old.endsWith('.png')) fs.rmSync(path.join(options.screenshots, old));

    const executablePath = findChromium();
    const args = [
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--use-angle=swiftshader',
        '--enable-unsafe-swiftshader',
    ];
    if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses root
    const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'traffic-browser-test-'));
    step = 'launch Chromium';
    log(`launching ${executablePath} (profile ${userDataDir}); touches from ${nextTouchId}`);
    const context = await chromium.launchPersistentContext(userDataDir, {
        executablePath,
        headless: true,
        args,
        viewport: {width: phone.width, height: phone.height},
        deviceScaleFactor: phone.ratio,
        isMobile: true,
        hasTouch: true,
    });
    try {
        page = context.pages()[0] || (await context.newPage());
        page.on('console', (message) => {
            // Software WebGL's performance notes say nothing about the game.
            if (!message.text().includes('GL Driver Message'))
                remember(`[${message.type()}] ${message.text()}`);
        });
        page.on('pageerror', (error) => remember(`[pageerror] ${error.message}`));
        page.on(
            'requestfailed',
            (request) =>
                remember(`[requestfailed] ${request.url()} ${request.failure()?.errorText}`));
        page.on('response', (response) => {
            if (response.status() >= 400) remember(`[http ${response.status()}] ${response.url()}`);
        });
        const cdp = await context.newCDPSession(page);
        const summary = {};
        // A phone's motor, as the page sees it: every call is kept, from before the game starts.
        await context.addInitScript(() => {
            window.recordedVibrations = [];
            navigator.vibrate = (pattern) => {
                window.recordedVibrations.push(pattern);
                return true;
            };
        });

        step = 'open the page';
        log(`opening ${options.url}`);
        await page.goto(options.url, {waitUntil: 'load', timeout: 60000});
        await page.waitForFunction(() => window.trafficTest !== undefined, null, {timeout: 60000})
            .catch(() => {
                throw new Error('the page has no window.trafficTest');
            });

        step = 'level 1 starts';
        let s = await waitForStatus(
            'level 1 in state "Game"', (s) => s.level === 1 && s.state === 'Game', 180000);
        await waitFrames(30);
        s = await status();
        summary.firstLevelFrameMs = s.firstLevelFrameMs;
        log(`level 1 is playing: ${JSON.stringify(s)}`);
        if (typeof s.firstLevelFrameMs !== 'number')
            throw new Error(`firstLevelFrameMs is ${s.firstLevelFrameMs} while level 1 plays`);
        await screenshot(options.screenshots, 'level-1-start');

        step = 'the game\'s log reaches the console at its own level';
        const misfiled = consoleLines.filter((line) => /^\[(error|warning)\] \[info\]/.test(line));
        if (misfiled.length > 0 || !consoleLines.some((line) => line.startsWith('[info] [info]')))
            throw new Error(`the game's info lines are not console info: ${misfiled[0] ?? 'none'}`);

        step = 'the web app manifest parses and names icons the server serves';
        await checkManifest(cdp);

        step = 'the service worker keeps the game, and offline a reload plays level 1';
        await playOfflineAfterReload(context);
        s = await status();
        summary.offlineFirstLevelFrameMs = s.firstLevelFrameMs;
        await screenshot(options.screenshots, 'level-1-offline');

        step = 'the page is laid out for a phone';
        const layout = await page.evaluate(() => {
            const canvas = document.querySelector('#canvas');
            const box = canvas ? canvas.getBoundingClientRect() : null;
            return {
                innerWidth,
                innerHeight,
                devicePixelRatio,
                scale: window.visualViewport ? window.visualViewport.scale : 1,
                canvas: canvas && {
                    cssWidth: box.width,
                    cssHeight: box.height,
                    width: canvas.width,
                    height: canvas.height
                },
            };
        });
        log(`layout ${JSON.stringify(layout)}`);
        if (!layout.canvas) throw new Error('the page has no #canvas');
        const {width, height, ratio} = phone;
        const size = (w, h) => `${w}x${h}`;
        if (layout.innerWidth !== width || layout.scale !== 1)
            throw new Error(
                `the page is not laid out at the phone's width: innerWidth ` +
                `${layout.innerWidth}, zoom ${layout.scale} (no viewport meta tag?)`);
        const c = layout.canvas;
        if (Math.abs(c.cssWidth - width) > 1 || Math.abs(c.cssHeight - height) > 1)
            throw new Error(
                `the canvas does not fill the screen: ${size(c.cssWidth, c.cssHeight)}`);
        if (Math.abs(c.width - width * ratio) > ratio ||
            Math.abs(c.height - height * ratio) > ratio)
            throw new Error(
                `the canvas has ${size(c.width, c.height)} pixels, not its CSS size ` +
                `times the device pixel ratio (${size(width * ratio, height * ratio)})`);

        step = 'a finger dragged up the screen does not scroll or zoom the page';
        // Column 0 holds no car: the tutorial ignores this finger.
        const low = await cell(0, 2);
        await drag(cdp, low, {x: low.x, y: low.y - 300});
        const scroll = await page.evaluate(
            () => ({
                scrollY: window.scrollY,
                scrollX: window.scrollX,
                scale: window.visualViewport ? window.visualViewport.scale : 1,
                offsetTop: window.visualViewport ? window.visualViewport.offsetTop : 0,
            }));
        if (scroll.scrollY !== 0 || scroll.scrollX !== 0 || scroll.scale !== 1 ||
            scroll.offsetTop !== 0)
            throw new Error(`the page moved under the finger: ${JSON.stringify(scroll)}`);
        s = await status();
        if (s.level !== 1 || s.state !== 'Game')
            throw new Error(`the drag changed the level: ${JSON.stringify(s)}`);

        // The tutorial's way through: the marked car in line 1 right, then the one in line 3 left.
        // Near the top of its roof: the road under the finger there is the next cell up.
        step = 'first swipe: the car in cell (1, 5) right, touched near the top of its roof';
        const playStart = await status();
        const playStartMs = performance.now();
        await swipeCar(cdp, 1, 5, +1, {v: 0.9});
        await waitFrames(20);
        await screenshot(options.screenshots, 'level-1-first-swipe');

        // A phone is touched by more than one finger: a thumb resting on the empty column must
        // not spoil the swipe.
        step = 'second swipe: the car in cell (3, 7) left, a second finger resting';
        await swipeCar(cdp, 3, 7, -1, {rest: await cell(0, 2)});
        await waitFrames(20);
        await screenshot(options.screenshots, 'level-1-second-swipe');

        step = 'level 1 completes';
        s = await waitForStatus(
            'level 1 in state "LevelComplete"', (s) => s.level === 1 && s.state === 'LevelComplete',
            120000);
        summary.frameMs = s.frameMs;
        summary.frameIntervalMs =
            (performance.now() - playStartMs) / Math.max(1, s.frames - playStart.frames);
        log(`level 1 complete: ${JSON.stringify(s)}`);
        // The end screen comes once the tutorial's last panel has been read, then springs in.
        await page
            .waitForFunction(
                () => window.trafficTest.buttonToPage('Continue') !== null, null, {timeout: 15000})
            .catch(() => {
                throw new Error('no "Continue" button within 15 s of the level\'s end');
            });
        await waitFrames(30);
        const continueButton =
            await page.evaluate(() => window.trafficTest.buttonToPage('Continue'));
        log(`"Continue" button at ${JSON.stringify(continueButton)}`);
        await screenshot(options.screenshots, 'level-1-complete');

        step = 'sound runs after the first touches, and the completed level vibrated once';
        const audio = await audioStates();
        log(`audio contexts: ${JSON.stringify(audio)}`);
        if (audio.length === 0 || audio.some((state) => state !== 'running'))
            throw new Error(
                `the page's audio is not running after the touches: ${JSON.stringify(audio)}`);
        let felt = await vibrations();
        log(`vibrations on level 1: ${JSON.stringify(felt)}`);
        // The tutorial's path bumps nothing: the completion's rhythm is the only one.
        if (felt.length !== 1 || !Array.isArray(felt[0]) || felt[0].length < 3)
            throw new Error(`level 1 should vibrate once, a rhythm: ${JSON.stringify(felt)}`);

        step = 'the progress is stored';
        log('waiting for trafficTest.saved() (up to 30 s)');
        let timer;
        await Promise
            .race([
                page.evaluate(() => window.trafficTest.saved()),
                new Promise((_, reject) => {
                    timer = setTimeout(
                        () => reject(new Error('trafficTest.saved() did not resolve in 30 s')),
                        30000);
                }),
            ])
            .finally(() => clearTimeout(timer));

        step = 'hiding the page pauses the game, showing it again goes on';
        let line = nextConsoleLine(/page hidden, pausing/, 10000);
        await setPageHidden(true);
        log(`page hidden: "${await line}"`);
        line = nextConsoleLine(/page shown, going on/, 10000);
        await setPageHidden(false);
        log(`page shown: "${await line}"`);
        await waitFrames(10);

        step = 'after a reload the game starts at level 2';
        log('reloading the page');
        await page.reload({waitUntil: 'load', timeout: 60000});
        s = await waitForStatus(
            'level 2 in state "Game"', (s) => s.level === 2 && s.state === 'Game', 180000);
        await waitFrames(30);
        s = await status();
        if (s.level !== 2 || s.state !== 'Game')
            throw new Error(`level 2 did not keep playing: ${JSON.stringify(s)}`);
        summary.levelAfterReload = s.level;
        summary.reloadFirstLevelFrameMs = s.firstLevelFrameMs;
        await screenshot(options.screenshots, 'level-2-after-reload');

        step = 'with vibration switched off, completing level 2 vibrates nothing';
        await tapButton(cdp, 'Settings');
        await waitFrames(20);
        await tapButton(cdp, 'Vibration: On');
        await waitFrames(5);
        if (!(await page.evaluate(() => window.trafficTest.buttonToPage('Vibration: Off'))))
            throw new Error('the vibration switch did not turn off');
        await tapButton(cdp, 'X');
        await waitFrames(60);  // the parked car reaches its row while the level runs again
        // The parked car in line 2 steps aside; the slow car behind it drives off the road.
        await swipeCar(cdp, 1, 5, -1);
        s = await waitForStatus(
            'level 2 in state "LevelComplete"', (s) => s.level === 2 && s.state === 'LevelComplete',
            120000);
        await waitFrames(40);  // past the end screen's arrival
        await screenshot(options.screenshots, 'level-2-complete');
        felt = await vibrations();
        if (felt.length !== 0)
            throw new Error(`vibration is off, yet the page vibrated: ${JSON.stringify(felt)}`);

        summary.wallMs = Math.round(performance.now() - started);
        for (const key of Object.keys(summary))
            if (typeof summary[key] === 'number' && !Number.isInteger(summary[key]))
                summary[key] = Number(summary[key].toFixed(2));
        log('passed');
        process.stdout.write(`browser-test summary ${JSON.stringify(summary)}\n`);
    } catch (error) {
        if (page)
            await page.screenshot({path: path.join(options.screenshots, 'failure.png')})
                .catch(() => {});
        throw error;
    } finally {
        await context.close().catch(() => {});
        fs.rmSync(userDataDir, {recursive: true, force: true});
    }
}

try {
    await run(parseArgs(process.argv.slice(2)));
} catch (error) {
    process.stderr.write(`browser-test: FAILED at step "${step}": ${error.message}\n`);
    if (lastStatus)
        process.stderr.write(`browser-test: last status ${JSON.stringify(lastStatus)}\n`);
    process.stderr.write(
        `browser-test: last ${consoleLines.length} lines of the page's console:\n`);
    for (const line of consoleLines) process.stderr.write(`  ${line}\n`);
    process.exit(1);
}
