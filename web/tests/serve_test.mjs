// scripts/serve-web against a site folder of its own: the right types, no caching, nothing from
// outside the folder, a clear word when there is no build, and HTTPS with a certificate made
// once.
//
//   node --test web/tests/serve_test.mjs
import assert from 'node:assert/strict';
import {spawn, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

const serveWeb =
    path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../scripts/serve-web');

let work;
let server;
let port;

// Starts serve-web with `args`; resolves with the process, its port and what it printed.
function start(args) {
    const child = spawn(serveWeb, args, {stdio: ['ignore', 'pipe', 'inherit']});
    return new Promise((resolve, reject) => {
        let out = '';
        child.stdout.on('data', (chunk) => {
            out += chunk;
            const found = out.match(/https?:\/\/127\.0\.0\.1:(\d+)\/\n([^]*\(see the README\)\n)?/);
            if (found && (!args.includes('--https') || found[2]))
                resolve({child, port: Number(found[1]), out});
        });
        child.on('exit', (code) => reject(new Error(`serve-web left with ${code}: ${out}`)));
    });
}

// A GET (or another method) sent as written, without the client tidying the path; over HTTPS
// when `tls` gives the port and the certificate authority to trust.
function request(rawPath, method = 'GET', tls = null) {
    return new Promise((resolve, reject) => {
        const target = {host: '127.0.0.1', port: tls ? tls.port : port, path: rawPath, method};
        const client = tls ? https : http;
        const req = client.request(tls ? {...target, ca: tls.ca} : target, (res) => {
            let body = '';
            res.on('data', (chunk) => (body += chunk));
            res.on('end', () => resolve({status: res.statusCode, headers: res.headers, body}));
        });
        req.on('error', reject);
        req.end();
    });
}

before(async () => {
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'serve-web-test-'));
    const site = path.join(work, 'site');
    fs.mkdirSync(path.join(site, 'levels'), {recursive: true});
    fs.writeFileSync(path.join(site, 'index.html'), '<p>game</p>');
    fs.writeFileSync(path.join(site, 'traffic.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
    fs.writeFileSync(path.join(site, 'traffic.js'), '// js');
    fs.writeFileSync(path.join(site, 'traffic.data'), 'data');
    fs.writeFileSync(path.join(site, 'manifest.webmanifest'), '{}');
    fs.writeFileSync(path.join(site, 'levels', 'index.html'), '<p>levels</p>');
    fs.writeFileSync(path.join(work, 'secret.txt'), 'outside');
    fs.symlinkSync(path.join(work, 'secret.txt'), path.join(site, 'link.txt'));

    ({child: server, port} = await start(['--root', site, '--port', '0', '--quiet']));
});

after(() => {
    server?.kill();
    fs.rmSync(work, {recursive: true, force: true});
});

test('the build is served with its types and never cached', async () => {
    const cases = [
        ['/', 'text/html; charset=utf-8', '<p>game</p>'],
        ['/index.html?v=2', 'text/html; charset=utf-8', '<p>game</p>'],
        ['/traffic.wasm', 'application/wasm', null],
        ['/traffic.js', 'text/javascript; charset=utf-8', '// js'],
        ['/traffic.data', 'application/octet-stream', 'data'],
        ['/manifest.webmanifest', 'application/manifest+json; charset=utf-8', '{}'],
        ['/levels/', 'text/html; charset=utf-8', '<p>levels</p>'],
    ];
    for (const [url, type, body] of cases) {
        const res = await request(url);
        assert.equal(res.status, 200, url);
        assert.equal(res.headers['content-type'], type, url);
        assert.equal(res.headers['cache-control'], 'no-store', url);
        if (body !== null) assert.equal(res.body, body, url);
    }
    const head = await request('/traffic.wasm', 'HEAD');
    assert.equal(head.status, 200);
    assert.equal(head.headers['content-length'], '4');
    assert.equal((await request('/', 'POST')).status, 405);
});

test('nothing outside the site folder is served', async () => {
    for (const url
             of ['/../secret.txt', '/levels/../../secret.txt', '/%2e%2e/secret.txt',
                 '/%2E%2E%2Fsecret.txt', '/..%5csecret.txt', '/link.txt', '/index.html%00', '/%zz',
                 '/missing.js']) {
        const res = await request(url);
        assert.equal(res.status, 404, url);
        assert.doesNotMatch(res.body, /outside/, url);
    }
});

test('a missing build and bad flags are refused with a clear message', () => {
    const run = (...args) => spawnSync(serveWeb, args, {encoding: 'utf8'});
    const empty = fs.mkdtempSync(path.join(work, 'empty-'));
    const missing = run('--root', empty, '--port', '0');
    assert.notEqual(missing.status, 0);
    assert.match(missing.stderr, /index\.html not found: run scripts\/build-web/);
    assert.match(run('--port', 'eighty').stderr, /--port wants 0 to 65535/);
    assert.match(run('--host').stderr, /--host needs a value/);
    assert.match(run('--bogus').stderr, /unknown argument '--bogus'/);
    const help = run('--help');
    assert.equal(help.status, 0);
    assert.match(help.stdout, /--host ADDR/);
});

test('files that vanish while they are asked for are missing, and the server goes on', async () => {
    // A rebuild replacing files while a phone reloads: the file is there, gone, back again.
    const churn = path.join(work, 'site', 'churn.js');
    let churning = true;
    const churner = (async () => {
        while (churning) {
            fs.writeFileSync(churn, 'x'.repeat(1000));
            await new Promise((resolve) => setImmediate(resolve));
            fs.rmSync(churn, {force: true});
            await new Promise((resolve) => setImmediate(resolve));
        }
    })();
    const statuses = new Set();
    try {
        for (let round = 0; round < 100; ++round) {
            const answers = await Promise.all(Array.from({length: 20}, () => request('/churn.js')));
            for (const res of answers) {
                statuses.add(res.status);
                // Opened between its creation and its write, the file is empty: never more
                // than the length announced.
                if (res.status === 200)
                    assert.equal(res.body.length, Number(res.headers['content-length']));
            }
        }
    } finally {
        churning = false;
        await churner;
    }
    assert.equal(server.exitCode, null, 'the server is still running');
    for (const status of statuses) assert.ok(status === 200 || status === 404, String(status));
    assert.equal((await request('/')).status, 200);
});

test(
    '--https serves with a certificate made once, which its own authority vouches for',
    async () => {
        const certs = path.join(work, 'certs');
        const args = ['--root', path.join(work, 'site'), '--port', '0', '--quiet', '--https'];
        const first = await start([...args, '--cert-dir', certs]);
        let second = null;
        try {
            assert.match(first.out, /made .*authority\.pem/);
            const ca = fs.readFileSync(path.join(certs, 'authority.pem'));
            const tls = {port: first.port, ca};
            const page = await request('/', 'GET', tls);
            assert.equal(page.status, 200);
            assert.equal(page.body, '<p>game</p>');
            // The authority a phone installs, from the server itself.
            const authority = await request('/serve-web-ca.crt', 'GET', tls);
            assert.equal(authority.headers['content-type'], 'application/x-x509-ca-cert');
            assert.equal(authority.body, ca.toString());
            for (const key of ['authority-key.pem', 'server-key.pem'])
                assert.equal(
                    fs.statSync(path.join(certs, key)).mode & 0o077, 0, `${key} is private`);
            // Without the authority the certificate is not trusted.
            await assert.rejects(request('/', 'GET', {port: first.port, ca: undefined}));

            // The next start keeps the certificate: a phone that trusts it goes on trusting it.
            const served = fs.readFileSync(path.join(certs, 'server.pem'));
            first.child.kill();
            second = await start([...args, '--cert-dir', certs]);
            assert.doesNotMatch(second.out, /made /);
            assert.deepEqual(fs.readFileSync(path.join(certs, 'server.pem')), served);
            assert.equal((await request('/', 'GET', {port: second.port, ca})).status, 200);
        } finally {
            first.child.kill();
            second?.child.kill();
        }
    });
