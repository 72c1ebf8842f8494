import { config } from 'zod/mini';
import { en } from 'zod/locales';

// The desktop shell's content security policy forbids evaluated code. Zod otherwise probes for it
// with `new Function` when its schemas are built, which the policy reports as a violation, so this
// module is imported before any module that builds a schema. The page's schemas are built with
// zod's lighter build, which leaves the language of its messages to the page.
config({ jitless: true });
config(en());
