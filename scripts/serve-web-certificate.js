// The certificate `scripts/serve-web --https` serves with, made with Debian's openssl and kept in
// a folder of its own. A certificate authority of this computer (self-signed, made once, valid
// ten years) signs a server certificate for this computer's addresses, so a phone that trusts
// the authority once keeps trusting the server when its address changes or its certificate is
// renewed. Name constraints bind the authority to loopback and private network addresses and
// "localhost": its key can vouch for no site on the internet.
'use strict';

const {execFileSync} = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');

const authorityDays = 3650;
// Phones refuse server certificates valid for longer than 825 days.
const serverDays = 800;
const renewBeforeMs = 30 * 24 * 3600 * 1000;

// IPv4 ranges the authority may sign, as [network, mask].
const privateIPv4 = [
    ['127.0.0.0', '255.0.0.0'], ['10.0.0.0', '255.0.0.0'], ['172.16.0.0', '255.240.0.0'],
    ['192.168.0.0', '255.255.0.0'], ['169.254.0.0', '255.255.0.0']
];
const nameConstraints = 'critical,' + [
    ...privateIPv4.map(([network, mask]) => `permitted;IP:${network}/${mask}`),
    'permitted;IP:0:0:0:0:0:0:0:1/ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff',
    'permitted;IP:fc00:0:0:0:0:0:0:0/fe00:0:0:0:0:0:0:0',
    'permitted;IP:fe80:0:0:0:0:0:0:0/ffc0:0:0:0:0:0:0:0', 'permitted;DNS:localhost'
].join(',');

function ipv4Number(address) {
    return address.split('.').reduce((n, part) => n * 256 + Number(part), 0);
}

// Whether the authority may sign this address (a loopback or private IPv4 one).
function signable(address) {
    if (!net.isIPv4(address)) return false;
    const n = ipv4Number(address);
    return privateIPv4.some(([network, mask]) => {
        const m = ipv4Number(mask);
        // Unsigned: JavaScript's bit operators work on signed 32-bit numbers.
        return ((n & m) >>> 0) === ((ipv4Number(network) & m) >>> 0);
    });
}

// The addresses the server certificate names: loopback and this computer's private IPv4
// addresses, and the one it listens on when that is one of them.
function serverAddresses(host) {
    const addresses = new Set(['127.0.0.1']);
    for (const list of Object.values(os.networkInterfaces()))
        for (const a of list || [])
            if (a.family === 'IPv4' && signable(a.address)) addresses.add(a.address);
    if (signable(host)) addresses.add(host);
    return [...addresses].sort();
}

function openssl(args) {
    try {
        execFileSync('openssl', args, {stdio: ['ignore', 'ignore', 'pipe']});
    } catch (error) {
        if (error.code === 'ENOENT')
            throw new Error(
                'openssl is missing: install Debian\'s openssl (apt-get install openssl)');
        throw new Error(
            `openssl ${args[0]} failed: ${String(error.stderr || error.message).trim()}`);
    }
}

// The private keys are for this user alone.
function keepPrivate(file) { fs.chmodSync(file, 0o600); }

// A certificate with a new P-256 key: self-signed, or signed by `signer` ({cert, key} files).
function makeCertificate({keyFile, certFile, days, subject, extensions, signer = null}) {
    const args = ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1'];
    if (signer) args.push('-CA', signer.cert, '-CAkey', signer.key);
    args.push('-nodes', '-keyout', keyFile, '-out', certFile, '-days', String(days));
    args.push('-subj', subject);
    for (const extension of extensions) args.push('-addext', extension);
    openssl(args);
    keepPrivate(keyFile);
}

function makeAuthority(files) {
    const name = os.hostname().replace(/[^A-Za-z0-9.-]/g, '') || 'this computer';
    makeCertificate({
        keyFile: files.authorityKey,
        certFile: files.authority,
        days: authorityDays,
        subject: `/CN=Traffic serve-web on ${name}`,
        extensions: [
            'basicConstraints=critical,CA:TRUE,pathlen:0', 'keyUsage=critical,keyCertSign,cRLSign',
            'extendedKeyUsage=serverAuth', `nameConstraints=${nameConstraints}`
        ],
    });
}

function makeServer(files, addresses) {
    const names = ['DNS:localhost', 'IP:::1', ...addresses.map((a) => `IP:${a}`)];
    makeCertificate({
        keyFile: files.serverKey,
        certFile: files.server,
        days: serverDays,
        subject: '/CN=Traffic serve-web',
        extensions: [
            'basicConstraints=critical,CA:FALSE', 'keyUsage=critical,digitalSignature',
            'extendedKeyUsage=serverAuth', `subjectAltName=${names.join(',')}`
        ],
        signer: {cert: files.authority, key: files.authorityKey},
    });
}

// The server certificate is kept while it is signed by the authority, names every address and
// has a month or more to run.
function serverStillGood(files, addresses) {
    try {
        const authority = new crypto.X509Certificate(fs.readFileSync(files.authority));
        const server = new crypto.X509Certificate(fs.readFileSync(files.server));
        const named = server.subjectAltName || '';
        return server.checkIssued(authority) && server.verify(authority.publicKey) &&
            Date.parse(server.validTo) - Date.now() > renewBeforeMs &&
            addresses.every((a) => named.includes(`IP Address:${a}`)) &&
            fs.existsSync(files.serverKey);
    } catch {
        return false;
    }
}

// The key and certificate to serve with (made when missing, old or short of an address), and
// the authority's certificate, for a phone to trust. `folder` is created for this user alone.
function certificateFor(folder, host) {
    fs.mkdirSync(folder, {recursive: true, mode: 0o700});
    const files = {
        authority: path.join(folder, 'authority.pem'),
        authorityKey: path.join(folder, 'authority-key.pem'),
        server: path.join(folder, 'server.pem'),
        serverKey: path.join(folder, 'server-key.pem'),
    };
    const made = [];
    if (!fs.existsSync(files.authority) || !fs.existsSync(files.authorityKey)) {
        makeAuthority(files);
        made.push(files.authority);
    }
    const addresses = serverAddresses(host);
    if (!serverStillGood(files, addresses)) {
        makeServer(files, addresses);
        made.push(files.server);
    }
    return {
        key: fs.readFileSync(files.serverKey),
        cert: fs.readFileSync(files.server),
        authority: fs.readFileSync(files.authority),
        authorityFile: files.authority,
        addresses,
        made,
    };
}

module.exports = {
    certificateFor,
    signable
};
