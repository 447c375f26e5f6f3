#!/usr/bin/env node
// Decodes TC strings with the IAB Tech Lab's reference library and prints one JSON object per
// string: every field it read, ids as sorted lists. Strings come one per line on standard input;
// a string the library refuses prints {"tcString": ..., "error": message}.
// Usage: node decode-tc.js DECODER_DIR < strings   (DECODER_DIR holds node_modules/@iabtechlabtcf/core)
'use strict';
const path = require('path');
const readline = require('readline');

const dir = process.argv[2];
if (!dir) {
    console.error('usage: decode-tc.js DECODER_DIR < strings');
    process.exit(2);
}
const tcf = require(path.resolve(dir, 'node_modules', '@iabtechlabtcf', 'core'));
const corePackage = require(path.resolve(dir, 'node_modules', '@iabtechlabtcf', 'core', 'package.json'));

// The field holds two letters: a language counts as known when it is one of the framework's
// translations or their primary subtag ("PT" for "PT-BR" and "PT-PT").
const knownLanguage = (code) => Array.from(tcf.ConsentLanguages.langSet).some((l) => l === code || l.split('-')[0] === code);

const ids = (vector) => Array.from(vector.values()).sort((a, b) => a - b);

// The segment kinds in the order they appear, read the way the library picks its segment decoder.
function segments(tcString) {
    return tcString.split('.').map((segment) => {
        const type = tcf.IntEncoder.decode(tcf.Base64Url.decode(segment.charAt(0)).substr(0, tcf.BitLength.segmentType),
                                           tcf.BitLength.segmentType);
        return tcf.SegmentIDs.ID_TO_KEY[type] || 'unknown';
    });
}

function decode(tcString) {
    const m = tcf.TCString.decode(tcString);
    return {
        tcString,
        decoder: corePackage.version,
        segments: segments(tcString),
        version: m.version,
        created: m.created.getTime(),
        lastUpdated: m.lastUpdated.getTime(),
        cmpId: m.cmpId,
        cmpVersion: m.cmpVersion,
        consentScreen: m.consentScreen,
        consentLanguage: m.consentLanguage,
        languageKnown: knownLanguage(m.consentLanguage),
        vendorListVersion: m.vendorListVersion,
        policyVersion: m.policyVersion,
        isServiceSpecific: m.isServiceSpecific,
        useNonStandardTexts: m.useNonStandardTexts,
        purposeOneTreatment: m.purposeOneTreatment,
        publisherCountryCode: m.publisherCountryCode,
        specialFeatureOptins: ids(m.specialFeatureOptins),
        purposeConsents: ids(m.purposeConsents),
        purposeLegitimateInterests: ids(m.purposeLegitimateInterests),
        vendorConsents: ids(m.vendorConsents),
        vendorLegitimateInterests: ids(m.vendorLegitimateInterests),
        publisherRestrictions: m.publisherRestrictions.numRestrictions,
        vendorsDisclosed: ids(m.vendorsDisclosed),
        publisherConsents: ids(m.publisherConsents),
        publisherLegitimateInterests: ids(m.publisherLegitimateInterests),
        numCustomPurposes: m.numCustomPurposes,
        publisherCustomConsents: ids(m.publisherCustomConsents),
        publisherCustomLegitimateInterests: ids(m.publisherCustomLegitimateInterests),
    };
}

const lines = readline.createInterface({ input: process.stdin });
lines.on('line', (line) => {
    const tcString = line.trim();
    if (!tcString) return;
    let out;
    try {
        out = decode(tcString);
    } catch (e) {
        out = { tcString, error: String(e && e.message ? e.message : e) };
    }
    process.stdout.write(JSON.stringify(out) + '\n');
});
