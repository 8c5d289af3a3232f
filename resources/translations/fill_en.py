#!/usr/bin/env python3
"""Fills the unfinished entries of the English .ts from en_table.EN.

Usage: fill_en.py [--all] resources/translations/Vek_Zuvudiz_en.ts
With --all every entry is written anew from the table (after the table's
English was changed), not only the unfinished ones.
A source text without a table entry gets itself as translation (it is plain
English already); a plural message without an entry gets its source for both
forms.  Prints each entry filled that way, so new texts can be checked (and
added to the table when their English needs mending).

It also (re)writes the seed statements of a new book's categories into the
context QObject (lupdate drops them, as no tr() names them): the book's set-up
runs each seed statement through the translation, so the English one gives a
new book the categories of en_table.CATEGORIES.  The statements are rebuilt
from store/schema.cpp exactly as Database::createSysTable forms them."""
import html
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from en_table import CATEGORIES, EN, english  # noqa: E402

SEED_PREFIX = 'insert into Vek_ItemOfInExp values('


def esc(text):
    return (text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
            .replace('"', '&quot;').replace("'", '&apos;'))


def lit(text):
    return "'" + text.replace("'", "''") + "'"


def seed_statement(cid, hierarchy, name, ctype, description):
    return SEED_PREFIX + '%d,%d,%s,%d,%s,%s,0)' % (
        cid, hierarchy, lit(name), ctype, lit(description), lit('1' if ctype else '0'))


def seed_messages(ts_path):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(ts_path))))
    schema = open(os.path.join(root, 'store', 'schema.cpp'), encoding='utf-8').read()
    block = re.search(r'userCategories\[\] = \{(.*?)\n\};', schema, re.S).group(1)
    row = re.compile(r'\{(\d+), (\d+), "((?:[^"\\]|\\.)*)", (\d+), "((?:[^"\\]|\\.)*)"\}')
    found = set()
    out = []
    for m in row.finditer(block):
        cid, hierarchy, ctype = int(m.group(1)), int(m.group(2)), int(m.group(4))
        name = m.group(3).encode().decode('unicode_escape')
        description = m.group(5).encode().decode('unicode_escape')
        if cid not in CATEGORIES:
            continue
        found.add(cid)
        new_name, new_description = CATEGORIES[cid]
        out.append('    <message>\n'
                   '        <source>%s</source>\n'
                   '        <extracomment>Seed row of a new book (store/schema.cpp), written by fill_en.py</extracomment>\n'
                   '        <translation>%s</translation>\n'
                   '    </message>\n' % (
                       esc(seed_statement(cid, hierarchy, name, ctype, description)),
                       esc(seed_statement(cid, hierarchy, new_name, ctype, new_description))))
    for cid in sorted(set(CATEGORIES) - found):
        print('NO SEED ROW', cid)
    return ''.join(out)


def write_seeds(s, ts_path):
    # Drop the statements written last time, then add them anew.
    s = re.sub(r'[ ]*<message>\s*<source>%s.*?</message>\n' % re.escape(esc(SEED_PREFIX)), '', s, flags=re.S)
    messages = seed_messages(ts_path)
    ctx = re.search(r'<context>\s*<name>QObject</name>.*?(</context>)', s, re.S)
    if ctx:
        return s[:ctx.start(1)] + messages + s[ctx.start(1):]
    return s.replace('</TS>', '<context>\n    <name>QObject</name>\n' + messages + '</context>\n</TS>')


def main(path, everything=False):
    s = open(path, encoding='utf-8').read()
    identity = []

    def fill_context(cm):
        ctx = html.unescape(cm.group(2))

        def fix(mm):
            msg = mm.group(0)
            src = re.search(r'<source>(.*?)</source>', msg, re.S)
            if not src or ('type="unfinished"' not in msg and not everything):
                return msg
            source = html.unescape(src.group(1))
            text = english(ctx, source)
            if (ctx, source) not in EN and ('*', source) not in EN:
                identity.append((ctx, source))
            if 'numerus="yes"' in msg:
                forms = text if isinstance(text, (list, tuple)) else [text, text]
                rep = '<translation>' + ''.join(
                    '\n            <numerusform>%s</numerusform>' % esc(f) for f in forms) + '\n        </translation>'
            else:
                rep = '<translation>%s</translation>' % esc(text)
            return re.sub(r'<translation[^>]*/>|<translation[^>]*>.*?</translation>',
                          lambda _: rep, msg, flags=re.S)

        return cm.group(1) + cm.group(2) + re.sub(r'<message[^>]*>.*?</message>', fix, cm.group(3), flags=re.S) + cm.group(4)

    s = re.sub(r'(<context>\s*<name>)(.*?)(</name>.*?)(</context>)',
               lambda cm: fill_context(cm), s, flags=re.S)
    s = write_seeds(s, path)
    open(path, 'w', encoding='utf-8').write(s)
    for ctx, source in identity:
        print('SAME', ctx, repr(source))


if __name__ == '__main__':
    args = [a for a in sys.argv[1:] if a != '--all']
    main(args[0], everything='--all' in sys.argv[1:])
