'use strict';
// Reads the window's scenario table (window.scenarios) into scenarios of steps, as
// ScenarioFile.cpp does for the C++ drivers; a line it cannot read stops with its number.
const fs = require('fs');
const path = require('path');

const TablePath = path.join(__dirname, 'window.scenarios');
const Keys = new Set(['Tab', 'Shift+Tab', 'Enter', 'Space', 'Backspace', 'End']);
const Ways = new Set(['OK', 'Enter', 'Escape', 'close']);

// The words of a line: blanks separate them, a text in double quotes is one word.
function words(line, where) {
  const found = [];
  let index = 0;
  while (index < line.length) {
    if (line[index] === ' ') {
      index += 1;
    } else if (line[index] === '"') {
      let text = '';
      index += 1;
      while (index < line.length && line[index] !== '"') {
        if (line[index] === '\\') index += 1;
        if (index >= line.length) break;
        text += line[index];
        index += 1;
      }
      if (index >= line.length) throw new Error(`${where}: a text without its closing quote`);
      index += 1;
      found.push({text});
    } else {
      const end = line.indexOf(' ', index);
      found.push({word: line.slice(index, end < 0 ? line.length : end)});
      index = end < 0 ? line.length : end;
    }
  }
  return found;
}

// ButtonM-N stands for ButtonM to ButtonN.
function controls(names, where) {
  return names.flatMap(({word}) => {
    if (word === undefined) throw new Error(`${where}: a control name expected`);
    const range = /^Button(\d+)-(\d+)$/.exec(word);
    if (!range) return [word];
    const [first, last] = [Number(range[1]), Number(range[2])];
    if (first > last) throw new Error(`${where}: an empty range ${word}`);
    return Array.from({length: last - first + 1}, (_, i) => `Button${first + i}`);
  });
}

function readStep(verb, rest, where) {
  const word = (at) => {
    if (!rest[at] || rest[at].word === undefined) throw new Error(`${where}: a word expected after ${verb}`);
    return rest[at].word;
  };
  const text = (at) => {
    if (!rest[at] || rest[at].text === undefined) throw new Error(`${where}: a quoted text expected after ${verb}`);
    return rest[at].text;
  };
  const end = (count) => {
    if (rest.length !== count) throw new Error(`${where}: ${verb} takes ${count} words`);
  };
  // A box's text, "starting" or not, and how it is answered.
  const box = (at) => {
    const starting = rest[at] && rest[at].word === 'starting';
    const after = at + (starting ? 2 : 1);
    let way = 'OK';
    if (rest.length > after) {
      if (word(after) !== 'by') throw new Error(`${where}: "by WAY" expected`);
      way = word(after + 1);
      if (!Ways.has(way)) throw new Error(`${where}: no way to answer a box called ${way}`);
      end(after + 2);
    }
    return {text: text(at + (starting ? 1 : 0)), starting, way};
  };
  switch (verb) {
    case 'click': case 'focus': end(1); return {control: word(0)};
    case 'type': case 'caption': end(1); return {text: text(0)};
    case 'press': end(1);
      if (!Keys.has(word(0))) throw new Error(`${where}: no key called ${word(0)}`);
      return {key: word(0)};
    case 'paste': end(2); return {control: word(0), text: text(1)};
    case 'text':
      if (rest.length === 3 && word(1) === 'starting') return {control: word(0), text: text(2), starting: true};
      end(2); return {control: word(0), text: text(1), starting: false};
    case 'length': {
      end(2);
      const count = Number(word(1));
      if (!Number.isInteger(count) || count < 0) throw new Error(`${where}: a length expected`);
      return {control: word(0), count};
    }
    case 'keys': return {names: controls(rest, where)};
    case 'enabled': case 'disabled':
      if (rest.length === 0) throw new Error(`${where}: ${verb} names no control`);
      return {names: controls(rest, where)};
    case 'selected': end(2);
      if (!['all', 'none'].includes(word(1))) throw new Error(`${where}: all or none expected`);
      return {control: word(0), whole: word(1) === 'all'};
    case 'box': return {caption: word(0), ...box(1)};
    case 'exception': return {caption: null, ...box(0)};
    default: throw new Error(`${where}: no step called ${verb}`);
  }
}

// [{name, steps: [{verb, line, ...}]}], in the order of the file.
function readScenarios(file = TablePath) {
  const scenarios = [];
  fs.readFileSync(file, 'utf8').split('\n').forEach((raw, index) => {
    const line = raw.trim();
    if (line === '' || line.startsWith('#')) return;
    const where = `${path.basename(file)}:${index + 1}`;
    const [first, ...rest] = words(line, where);
    if (first.word === 'scenario') {
      if (rest.length !== 1 || !/^[A-Za-z0-9]+$/.test(rest[0].word || '')) {
        throw new Error(`${where}: a scenario name of letters and digits expected`);
      }
      if (scenarios.some((s) => s.name === rest[0].word)) throw new Error(`${where}: ${rest[0].word} twice`);
      scenarios.push({name: rest[0].word, steps: []});
      return;
    }
    if (scenarios.length === 0) throw new Error(`${where}: a step before the first scenario`);
    if (first.word === undefined) throw new Error(`${where}: a step starts with its verb`);
    scenarios[scenarios.length - 1].steps.push({verb: first.word, line: index + 1, ...readStep(first.word, rest, where)});
  });
  if (scenarios.length === 0) throw new Error(`${file}: no scenario`);
  return scenarios;
}

module.exports = {readScenarios};
